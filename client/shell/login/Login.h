#pragma once

#include "login/RememberedLogin.h"
#include "start/GameContainer.h"

#include "gui/EventListener.h"
#include "net/MMSListener.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zvt {
class Animation;
class Button;
class InputText;
class Label;
class Picture;
class ProgressBar;
class TimerService;
}  // namespace zvt

namespace tabrina {

class ParameterSet;
class UpdateManager;

// The first screen: the intro with the casino's links, the choice between real and fun play,
// the update check before every connection, the connection, and for real play the user name
// and password. Once the server has greeted (for fun) or accepted the player (for real) it
// loads the main menu over itself; it stays loaded beneath it.
class Login : public GameContainer, public zvt::MMSListener, public zvt::EventListener {
public:
    static constexpr std::int32_t kConnectTimeoutId = 14142;
    static constexpr std::int32_t kLogonTimeoutId = 14143;
    static constexpr std::int32_t kDefaultTimeout = 60000;
    static constexpr std::size_t kMaxFieldCharacters = 25;
    static constexpr std::int32_t kFieldWidthInZeros = 28;
    static constexpr std::size_t kMaxCredentialLength = 80;
    static constexpr std::int32_t kLinkBarSlide = 1000;
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kRemoteMode = "REAL";
    static constexpr const char* kDefaultLanguage = "en";

    using MessageBox = std::function<std::int32_t(std::int32_t kind, std::string_view text)>;

    // What the screen works with; the program passes its own, tests their doubles.
    struct Services {
        zvt::MMSManager& connection;
        zvt::TimerService& timers;
        UpdateManager* updates;            // none: the check never starts
        MessageBox messageBox;
        std::function<void()> exitClient;  // the orderly exit
        std::filesystem::path directory;   // "setup.dat" and the remembered login
    };

    static std::unique_ptr<GameContainer> create(ParameterSet& parameters);

    Login(std::string_view name, Services services);
    ~Login() override;

    bool mayLeave() override { return true; }
    void leave() override;
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override;
    void onEvent(const zvt::Event& event) override;
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;

private:
    enum class Waiting { Nothing, CheckingUpdates, Connecting, LoggingOn };
    enum class Visible { No, Yes };
    enum class Remember { No, Yes };

    struct PendingLogin {
        RememberedLogin::Credentials credentials;
        Remember remember;
    };

    struct Link {
        std::string name;
        std::string address;
        std::unique_ptr<zvt::Button> intro;  // on the game panel
        std::unique_ptr<zvt::Button> bar;    // on the link bar
    };

    void build();
    void buildGamePanel();
    void buildLinkBar();
    void buildModeSelection();
    void buildCredentials();
    void buildWaitPanel();
    void buildDownloadPanel();
    zvt::Button& addButton(std::unique_ptr<zvt::Button>& slot, std::string_view style, std::string_view place,
                           std::string_view caption, zvt::ZContainer& parent, std::function<void()> action);

    void openLink(const std::string& address);
    void enterCasino();
    void playForReal();
    void playForFun();
    void exitModeSelection();
    void logOn();
    void backToModeSelection();
    void signUp();
    void cancelWaiting();
    void cancelDownload();
    void cancelUpdate();

    void onLocalEvent(const mms::MMSIncomingMessage& message);
    void onUpdateCheckOver();
    void onUpdateCheckAbandoned();
    void onGreeting();
    void onLoginAnswer(const mms::MMSIncomingMessage& message);
    void onTimeout(std::int32_t id);

    bool startUpdateCheck();
    void connectForFun();
    void connectForReal();
    void loadMainMenu();
    void startTimeout(std::int32_t id);
    void stopTimeouts();
    void showWaiting(Waiting what);
    void hideWaiting();
    void showCredentials();
    void refillFields();
    void setVisible(zvt::Component& component, Visible visible);
    void showNormalPointer();
    std::string text(std::string_view key) const;

    Services services_;
    RememberedLogin remembered_;
    std::int32_t casinoId_ = 0;
    bool funOnly_ = true;
    bool connectPending_ = false;
    bool autoLogin_ = false;
    std::int32_t timeout_ = kDefaultTimeout;
    Waiting waiting_ = Waiting::Nothing;
    std::optional<PendingLogin> sent_;  // until the server answers the login
    std::map<const zvt::Component*, std::function<void()>> actions_;

    // Panels before their controls: a control leaves its panel when it is destroyed.
    std::unique_ptr<zvt::ZContainer> gamePanel_;
    std::unique_ptr<zvt::ZContainer> linkBar_;
    std::unique_ptr<zvt::ZContainer> modePanel_;
    std::unique_ptr<zvt::ZContainer> credentialsPanel_;
    std::unique_ptr<zvt::ZContainer> waitPanel_;
    std::unique_ptr<zvt::ZContainer> downloadPanel_;
    std::unique_ptr<zvt::Picture> introPicture_;
    std::vector<Link> links_;
    std::unique_ptr<zvt::Button> realButton_;
    std::unique_ptr<zvt::Button> funButton_;
    std::unique_ptr<zvt::Button> exitButton_;
    std::unique_ptr<zvt::Label> userNameLabel_;
    std::unique_ptr<zvt::Label> passwordLabel_;
    std::unique_ptr<zvt::InputText> userName_;
    std::unique_ptr<zvt::InputText> password_;
    std::unique_ptr<zvt::Button> rememberButton_;
    std::unique_ptr<zvt::Button> backButton_;
    std::unique_ptr<zvt::Button> signUpButton_;
    std::unique_ptr<zvt::Button> okButton_;
    std::unique_ptr<zvt::Label> waitText_;
    std::unique_ptr<zvt::Animation> waitAnimation_;
    std::unique_ptr<zvt::Button> waitCancel_;
    std::unique_ptr<zvt::ProgressBar> progress_;
    std::unique_ptr<zvt::Button> downloadCancel_;
};

}  // namespace tabrina
