#include "ClientApplication.h"

int main()
{
    tabrina::ClientApplication application;
    return application.run();
}
