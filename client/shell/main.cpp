/*
 * Gives the application its module registration function and returns run()'s result as exit
 * status.
 */
#include "ClientApplication.h"
#include "ModuleRegistration.h"

int main()
{
    tabrina::ClientApplication application(&tabrina::registerModules);
    return application.run();
}
