/*
 * Launches a headless host on a temporary folder and checks what outlives it there: settings, the
 * device id and credentials. Values are set through static calls, a relaunch on the same folder
 * follows, and the same calls read them back. Other tests put something unusable where a file
 * belongs and watch what is logged, kept or refused, and the last one checks which addresses are
 * passed on to the desktop.
 */
#include "platform/Host.h"

#include "platform/Application.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/desktop/HeadlessDesktop.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"
#include "support/Log.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;

struct HostTest : testing::Test {
    void Relaunch() {
        // The old host must go first: a bare assignment would build the new one while the old one
        // still held unsaved settings.
        host.reset();
        host = Host::Headless(folder.path());
    }

    // Declared first because the two members below use its path; the host is also destroyed before
    // the folder.
    Testing::TempFolder folder;
    fs::path settings = folder.path() / "settings.json";
    std::unique_ptr<Host> host = Host::Headless(folder.path());
};

TEST_F(HostTest, SettingsKeepTheirKindAndValueAcrossLaunches) {
    Settings::SetInt("count", -7);
    Settings::SetFloat("volume", 0.1f);
    Settings::SetFloat("whole", 3);
    // JSON has no number for infinity, so the file must still load with this entry in it.
    Settings::SetFloat("silence", -INFINITY);
    Settings::SetString("name", "سلام \"x\"\n");
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(Settings::GetInt("count"), -7);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::GetFloat("whole"), 3);
    EXPECT_EQ(Settings::GetString("name"), "سلام \"x\"\n");
    EXPECT_EQ(Settings::GetInt("name", 5), 5);
    // A value of another kind yields the default: 3 stored as a float is not read as an int.
    EXPECT_EQ(Settings::GetInt("whole", 5), 5);
    EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST_F(HostTest, SettingsAreWrittenAtTheEndOfAFrameThatChangedThem) {
    Settings::SetInt("count", 1);
    EXPECT_FALSE(fs::exists(settings));
    host->EndFrame();
    // Removing succeeds only if the file was there, so this proves the save and clears the way for
    // the next check.
    EXPECT_TRUE(fs::remove(settings));

    // The value is 1 already, so nothing has changed and no file may appear.
    Settings::SetInt("count", 1);
    host->EndFrame();
    EXPECT_FALSE(fs::exists(settings));
}

TEST_F(HostTest, AFailedSaveIsReportedOnceAndTriedAgain) {
    // A directory in the file's place makes each save fail until it is removed.
    fs::create_directory(settings);
    Settings::SetInt("count", 1);
    host->EndFrame();
    host->EndFrame();
    EXPECT_EQ(Testing::Log::TakeErrors("cannot be saved"), 1);

    fs::remove(settings);
    host->EndFrame();
    EXPECT_TRUE(fs::is_regular_file(settings));
}

TEST_F(HostTest, EveryUnreadableSettingsFileIsSetAside) {
    // Text that breaks off, a list instead of an object, and a value that is no setting. The
    // number in the suffix grows because files set aside earlier are kept.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a": 1, "b")", ".unreadable"}, {"[1]", ".unreadable-2"}, {R"({"a": 1, "b": {}})", ".unreadable-3"}};
    for (const auto& [text, suffix] : cases) {
        Files::Replace(settings, text);
        Relaunch();
        // In the third text "a" is sound, yet one bad entry discards the whole file.
        EXPECT_FALSE(Settings::HasKey("a"));
        Settings::SetInt("c", 2);
        host->EndFrame();
        EXPECT_EQ(Files::Read(settings.string() + suffix), text);
    }
    EXPECT_EQ(Testing::Log::Count("settings cannot be read"), 3);
}

TEST(DeviceId, ThatCannotBeReadIsNotReplaced) {
    const Testing::TempFolder folder;
    // A link to itself exists but can never be opened, unlike an id that is simply absent.
    create_symlink("device-id", folder.path() / "device-id");
    EXPECT_THROW(Host::Headless(folder.path()), std::system_error);
    EXPECT_TRUE(is_symlink(folder.path() / "device-id"));
}

TEST_F(HostTest, TheDeviceIdAndSecretsBelongToTheProfileAndNotToItsSettings) {
    const std::string id = Device::UniqueId();
    Credentials::Set("password", "hunter2");
    Settings::SetInt("count", 1);
    Settings::DeleteAll();
    Relaunch();
    EXPECT_FALSE(Settings::HasKey("count"));
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Credentials::Get("password"), "hunter2");

    host.reset();
    host = Host::Headless(folder.path() / "second player");
    EXPECT_NE(Device::UniqueId(), id);
    EXPECT_EQ(Credentials::Get("password"), std::nullopt);
}

TEST_F(HostTest, OpensOnlyWebAndMailAddresses) {
    for (const char* url : {"--help", "file:///etc/passwd", "/bin/sh", "https://example.org/?a=1&b=$(c)"})
        Application::OpenURL(url);
    EXPECT_THAT(host->headlessDesktop().openedUrls, ElementsAre("https://example.org/?a=1&b=$(c)"));
}

} // namespace
} // namespace Platform
