#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// Something that a `Timeline` does `at` a time and `for` a span. Cues.cpp has `Activate`, `Deactivate`, `Move`,
/// `Scale`, `Rotate`, `Fade`, `Zoom`, `PlayState`, `PlaySound`, `Call` and `Pause`.
class Cue : public Component {
public:
    float start() const { return _at; }
    float end() const { return _at + _for; }

    /// The timeline starts over.
    void Rewind();
    void Begin();
    /// Does nothing unless it has begun and not yet ended.
    void Advance(float time);

    void Describe(Fields& fields) override;

private:
    virtual void OnRewind() {}
    virtual void OnBegin() {}
    /// From 0 to exactly 1.
    virtual void OnProgress(float) {}

    float _at = 0;
    float _for = 0;
    bool _underway = false;
};

} // namespace Engine
