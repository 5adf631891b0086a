#pragma once

#include "FrameClient.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace spine {

// Where the server started by the current test writes its log (its standard error).
inline std::string logPath()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + "kelvary-" + test->name() + ".log";
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline testing_support::FrameClient::Options withLog()
{
    testing_support::FrameClient::Options options;
    options.stderrPath = logPath();
    return options;
}

}  // namespace spine
