/*
 * Tests a store that seals a secret in a file, first alone and then as the fallback behind a key
 * ring. The fake ring throws whenever its flag is off, so a test can take the ring away and bring
 * it back between two calls on the same store. Both tests share a temporary folder, where the
 * sealed file is named after the stem and the key, which lets them look at its bytes and damage
 * them.
 */
#include "platform/storage/Files.h"
#include "platform/storage/PreferredStore.h"
#include "platform/storage/SealedFile.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {
namespace fs = std::filesystem;

struct FakeRing : CredentialStore {
    std::optional<std::string> Get(const std::string&) override { return Reach(); }
    void Set(const std::string&, const std::string& secret) override { Reach() = secret; }
    void Delete(const std::string&) override { Reach().reset(); }

    std::optional<std::string>& Reach() {
        if (!running)
            throw CredentialError("No key ring");
        return held;
    }

    bool running = true;
    std::optional<std::string> held;
};

struct CredentialStoreTest : testing::Test {
    Testing::TempFolder folder;
    fs::path stem = folder.path() / "credentials";
    fs::path file = folder.path() / "credentials.password";
};

TEST_F(CredentialStoreTest, ASealedSecretOpensOnlyUntouchedAndForItsOwner) {
    SealedFile store(stem, "machine:1000");
    store.Set("password", "hunter2");
    EXPECT_EQ(store.Get("password"), "hunter2");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THROW(SealedFile(stem, "machine:1001").Get("password"), CredentialError);

    const std::string sealed = Testing::ReadFile(file);
    EXPECT_EQ(sealed.find("hunter2"), std::string::npos);
    std::string flipped = sealed;
    flipped.back() ^= 1;
    // One flipped bit, a cut to 20 bytes and an emptied file must each throw, because an empty
    // answer would mean that no password was ever set.
    for (const std::string& damaged : {flipped, sealed.substr(0, 20), std::string()}) {
        Files::Replace(file, damaged);
        EXPECT_THROW(store.Get("password"), CredentialError);
    }

    store.Delete("password");
    EXPECT_EQ(store.Get("password"), std::nullopt);
}

TEST_F(CredentialStoreTest, AMissingKeyRingIsAnErrorOnlyWhenItHoldsTheSecret) {
    auto owned = std::make_unique<FakeRing>();
    // Taken before the move, this stays valid because moving a unique_ptr leaves the object where
    // it is.
    FakeRing& ring = *owned;
    PreferredStore store(std::move(owned), std::make_unique<SealedFile>(stem, "me"), folder.path() / "in-ring");

    ring.running = false;
    EXPECT_EQ(store.Get("password"), std::nullopt);
    store.Set("password", "first");
    ring.running = true;
    // The ring is back but holds nothing, so "first" has to come from the file.
    EXPECT_EQ(store.Get("password"), "first");

    store.Set("password", "second");
    EXPECT_EQ(ring.held, "second");
    // The copy in the file must go, or the outdated "first" could be read again.
    EXPECT_FALSE(fs::exists(file));
    ring.running = false;
    EXPECT_THROW(store.Get("password"), CredentialError);

    ring.running = true;
    store.Delete("password");
    EXPECT_EQ(ring.held, std::nullopt);
    EXPECT_EQ(store.Get("password"), std::nullopt);
}

} // namespace
} // namespace Platform
