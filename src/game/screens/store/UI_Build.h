#pragma once

#include "game/screens/store/LayoutEditor.h"
#include "game/screens/store/WallChain.h"

#include <deque>

namespace Velmor::Tarrowind {

class Builder;
class Building;

/// The two buttons that float beside `Building::buildInstanse` while the player positions it.
class UI_Build final : public Component {
public:
    static Ref<UI_Build> instanse() { return _instance; }

    static inline Ref<LayoutEditor> editor;

    Ref<Button> buttonConfirm;
    Ref<Button> buttonCancel;
    /// Every confirmed building raises the tutorial's `BuildComplete`.
    bool isTutorialBuild = false;

    bool isActive() const { return _elements->activeSelf(); }
    /// Show it after `Building::BeginPlacing`. It hides by itself when the placing ends.
    void SetStatus(bool status);
    void Confirm();
    void Cancel();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    static bool CheckLimit(const Building& building);
    static void SendBuild(Building& building);
    void BuildAnswered(int status);
    void CheckeWall(Vec2i wall);
    static void PlaceWall(Vec2i cell);

    static inline Ref<UI_Build> _instance;

    Ref<Object> _elements;
    /// From the building's centre, in the world.
    Vec2 _offset{0};
    float _distanceBetween = 2;
    WallChain _walls;

    /// What a refusal takes away again.
    struct Order {
        Ref<Building> building;
        /// Of a cabin.
        Ref<Builder> builder;
    };
    /// Oldest first, which is the order of the answers.
    std::deque<Order> _unanswered;
};

} // namespace Velmor::Tarrowind
