#pragma once

#include "engine/ui/Control.h"
#include "journeys/harness/Playground.h"
#include "support/Dice.h"

#include <deque>
#include <map>

namespace Testing {

/// Plays at random, with nothing but a pointer, two fingers and a keyboard.
class Monkey {
public:
    Monkey(Playground& playground, uint64_t seed);

    void Act();
    /// Its latest actions, one a line.
    std::string Diary() const;
    /// The controls on screen, a line each, with whether a tap would reach them.
    std::string Controls() const;
    /// How often it has tapped each control, by path.
    const std::map<std::string, int>& taps() const { return _taps; }

private:
    using Vec2 = Engine::Vec2;

    void TapControl();
    void TapControlTwice();
    void TapTwoControls();
    void TapBuilding();
    void TapAnywhere();
    void Hold();
    void Drag();
    void DragBuilding();
    /// Pans towards the building that the tutorial points at, as a player who misses its arrow looks for it.
    void LookForPointed();
    /// Taps the building that the tutorial points at, as a player who follows its arrow now and then does.
    void TapPointed();
    void Wheel();
    void Pinch();
    void Type();
    void PressKey();
    void Wait();
    void LookAway();
    void Resize();
    void GoAway();

    Vec2 Anywhere();
    /// On a control that a tap reaches, most likely one that has had few; anywhere when there is none.
    Vec2 OnControl();
    /// Likewise on a building that is in view.
    Vec2 OnBuilding();
    void Note(std::string entry);

    Playground& _playground;
    Game& _game;
    Dice _dice;
    std::map<std::string, int> _taps;
    std::deque<std::string> _diary;
};

} // namespace Testing
