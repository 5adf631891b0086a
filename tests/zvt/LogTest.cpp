#include "Log.h"
#include "MessageBoxPresenter.h"
#include "ThrowingExit.h"
#include "WorkingDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using zvt_test::FatalReported;
using zvt_test::ThrowingExit;
using zvt::Log;

struct ShownBox {
    std::string title;
    std::string text;
    zvt::MessageBoxModality modality;

    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

class RecordingPresenter : public zvt::MessageBoxPresenter {
public:
    bool showError(std::string_view title, std::string_view text, zvt::MessageBoxModality modality) override
    {
        shown.push_back({std::string(title), std::string(text), modality});
        return shown.size() > failures;
    }

    std::vector<ShownBox> shown;
    std::size_t failures = 0;
};

struct LogTest : testing::Test {
    LogTest()
    {
        Log::setMessageBoxPresenter(&presenter);
        Log::setExitHandler(&exit);
    }
    ~LogTest() override
    {
        Log::closeLog();
        Log::setMessageBoxPresenter(nullptr);
        Log::setExitHandler(nullptr);
    }

    std::string logText() const { return directory.read(Log::kFileName); }

    zvt_test::WorkingDirectory directory;
    RecordingPresenter presenter;
    ThrowingExit exit;
};

TEST_F(LogTest, TheFirstLineTellsWhenTheLogWasOpened)
{
    EXPECT_TRUE(Log::initialize());
    EXPECT_THAT(logText(), MatchesRegex("Log::initialize\\(\\) called at [A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 1-3][0-9] "
                                        "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\n\n"));
}

TEST_F(LogTest, EveryLineIsOnDiskWhenLogMessageReturns)
{
    Log::initialize();
    Log::logMessage("bet %d on %s", 25, "red");
    EXPECT_THAT(logText(), testing::EndsWith("\n\nbet 25 on red\n"));
    Log::logMessage("%s", std::string(5000, 'x').c_str());
    EXPECT_THAT(logText(), testing::EndsWith("\n" + std::string(Log::kLineBufferSize - 1, 'x') + "\n"));
}

TEST_F(LogTest, ALogKeptForTheNextSessionSurvivesItsStartAndGetsTheRestOfTheOldSession)
{
    Log::initialize();
    Log::logMessage("lost the server");
    Log::keepForNextSession();
    Log::logMessage("shutting down");
    // The restarted client opens its own log while the old one still writes to the kept one.
    Log::initialize();
    Log::logMessage("new session");
    EXPECT_THAT(directory.read(Log::kPreviousFileName), testing::EndsWith("lost the server\nshutting down\n"));
    EXPECT_THAT(logText(), testing::EndsWith("new session\n"));
    EXPECT_THAT(logText(), testing::Not(HasSubstr("lost the server")));
}

TEST_F(LogTest, NonfatalReportsAreLoggedAndShowNothing)
{
    Log::initialize();
    Log::reportNonfatal("%s(%d) : Couldn't load %s", "zvt/src/Bitmap", 120, "chip.png");
    Log::reportNonfatal("%s(%d): second", "Roulette/src/Roulette", 7);
    EXPECT_THAT(logText(), testing::EndsWith("\nNonfatal Error: zvt/src/Bitmap(120) : Couldn't load chip.png\n"
                                             "Nonfatal Error: Roulette/src/Roulette(7): second\n"));
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(LogTest, AFatalReportIsLoggedShownAndTakesTheOrderlyExit)
{
    Log::initialize();
    EXPECT_THROW(Log::reportFatal("%s(%d) : No %s", "zvt/src/Frame", 31, "display"), FatalReported);
    EXPECT_THAT(logText(), testing::EndsWith("\nFatal Error: zvt/src/Frame(31) : No display\n"));
    EXPECT_EQ(presenter.shown,
              (std::vector<ShownBox>{{"Error", "zvt/src/Frame(31) : No display", zvt::MessageBoxModality::Task}}));
}

TEST_F(LogTest, WhenTheBoxCannotBeShownAnEmptySystemBoxSaysMemoryIsLow)
{
    presenter.failures = 1;
    EXPECT_THROW(Log::reportFatal("%s(%d) : out", "zvt/src/Log", 1), FatalReported);
    ASSERT_EQ(presenter.shown.size(), 2U);
    EXPECT_EQ(presenter.shown[1], (ShownBox{"*** MEMORY TOO LOW! ***", "", zvt::MessageBoxModality::System}));
}

TEST_F(LogTest, ErrorTextsAreCutToTheirBuffer)
{
    Log::initialize();
    EXPECT_THROW(Log::reportFatal("%s", std::string(10000, 'f').c_str()), FatalReported);
    EXPECT_EQ(presenter.shown.at(0).text.size(), Log::kErrorBufferSize - 1);
}

TEST_F(LogTest, WithoutALogFileLinesGoToStandardOutput)
{
    std::filesystem::create_directory(directory.path() / Log::kFileName);  // cannot be opened as a file
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Log::initialize());
    Log::reportNonfatal("%s(%d) : after", "zvt/src/Log", 2);
    Log::closeLog();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Nonfatal Error: zvt/src/Log(2) : after\n");
}

TEST_F(LogTest, NothingIsWrittenBeforeInitializeOrAfterClose)
{
    Log::logMessage("before");
    EXPECT_FALSE(std::filesystem::exists(directory.path() / Log::kFileName));
    Log::initialize();
    Log::closeLog();
    const std::string closed = logText();
    Log::logMessage("after");
    Log::reportNonfatal("after");
    EXPECT_EQ(logText(), closed);
}

TEST(LogDeathTest, AFatalReportWithoutAnApplicationEndsTheProcess)
{
    const zvt_test::WorkingDirectory directory;
    EXPECT_EXIT(
        {
            Log::initialize();
            Log::reportFatal("%s(%d) : cannot go on", "zvt/src/MMSManager", 99);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_THAT(directory.read(Log::kFileName), HasSubstr("\nFatal Error: zvt/src/MMSManager(99) : cannot go on\n"));
}

}  // namespace
