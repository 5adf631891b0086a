/*
 * Passes the registration function to the application and returns run()'s result.
 */
#include "start/ClientApplication.h"
#include "start/ModuleRegistration.h"

int main()
{
    tabrina::ClientApplication application(&tabrina::registerModules);
    return application.run();
}
