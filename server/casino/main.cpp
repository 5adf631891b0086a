#include "CasinoDispatcher.h"
#include "CommandLine.h"
#include "LogRescue.h"
#include "MMSMessageServer.h"
#include "ServerLog.h"
#include "ServerSender.h"

#include <csignal>
#include <exception>
#include <thread>

using kelvary::CommandLine;
using kelvary::MMSMessageServer;

int main(int argc, char** argv)
{
    // A write after the client has gone is an ordinary error, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    kelvary::LogRescue::install();

    static MMSMessageServer server;
    CommandLine line;
    try {
        line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (line.standardIO)
            server.startStdIO();
        else
            server.startTcp(line.port);
    } catch (const std::exception& error) {
        mms::ServerLog::error(std::string("Kelvary could not start: ") + error.what());
        mms::endProcess(1);
    }

    static kelvary::ServerSender sender(server.connection());
    static kelvary::CasinoDispatcher dispatcher(sender);
    std::thread session([] { server.run(dispatcher); });

    if (line.portFile) {
        try {
            server.writePortFile(*line.portFile);
        } catch (const std::exception& error) {
            mms::ServerLog::error(error.what());
        }
    }
    // The process ends from the session or the connection's reader, never by returning here.
    session.join();
    mms::endProcess(0);
}
