#pragma once

#include "data/Codec.h"
#include "fuzz/Targets.h"

namespace Testing::Fuzz {

/// Reads an input as a row of choices, and forges answers by them. Once it is spent, every choice is 0.
class Forger {
public:
    using Bytes = Velmor::Tarrowind::Data::Bytes;

    explicit Forger(Input input) : _input(input) {}

    bool spent() const { return _input.empty(); }
    /// From 0 up to but without `count`.
    size_t Choose(size_t count);
    template <class List>
    const auto& Pick(const List& list) {
        return std::data(list)[Choose(std::size(list))];
    }

    /// Changes a field of an answer: one of its own, or one inside a compressed record that it carries.
    void Forge(Bytes& frame);

private:
    std::string ValueLike(std::string_view value);
    std::string ForgeRecord(const std::string& xml);

    Input _input;
};

} // namespace Testing::Fuzz
