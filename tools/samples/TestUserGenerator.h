#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Samples {

/// Logs a batch of made-up names when it starts.
class TestUserGenerator final : public Engine::Component {
public:
    /// Lower-case letters and digits, each digit twice as likely as each letter.
    static std::string GenerateRandomString(int length);
    /// The server makes an account at its first login, so there is nothing to do ahead of it.
    void CreateAccount() {}

private:
    void Start() override;
};

} // namespace Velmor::Tarrowind::Samples
