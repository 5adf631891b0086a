#include "CommandLine.h"

#include <gtest/gtest.h>

using kelvary::CommandLine;
using kelvary::NumberFormatException;

TEST(CommandLine, ChoosesTheTransport)
{
    struct Case {
        std::vector<std::string> arguments;
        bool standardIO;
        int port;
        std::optional<std::string> portFile;
    };
    const Case cases[] = {
        {{"-"}, true, 0, std::nullopt},
        {{}, false, 0, std::nullopt},
        {{"14444"}, false, 14444, std::nullopt},
        {{"+80", "port.bin"}, false, 80, "port.bin"},
        {{"-1"}, false, 0, std::nullopt},
        {{"-2147483648"}, false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        EXPECT_EQ(line.standardIO, c.standardIO);
        EXPECT_EQ(line.port, c.port);
        EXPECT_EQ(line.portFile, c.portFile);
    }
}

TEST(CommandLine, RefusesAnythingButADecimalPort)
{
    for (const std::string text : {"", "abc", "12x", " 12", "0x10", "+", "--1", "2147483648", "1e3"})
        EXPECT_THROW(CommandLine::parse({text}), NumberFormatException) << text;
}
