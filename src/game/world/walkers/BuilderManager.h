#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Builder;
class Building;

/// Keeps the builders and hands them their work.
class BuilderManager final : public Component {
public:
    static Ref<BuilderManager> instanse() { return _instance; }

    /// In the order of their creation. A destroyed builder takes itself off.
    std::vector<Ref<Builder>> currentBuilders;

    /// The new builder claims the first cabin without one.
    void addBuilder();
    void instantiateAllBuilders(int workers);
    void clearBuilders();

    /// Sends the first free builder, if the building has none yet.
    void setBuilderForBuildinginConstruction(Building& building);
    /// The same, but the builder is there at once.
    void setBuilderForBuildinginAlreadyConstruction(Building& building);
    void buildingPositionChange(Building& building);
    void constructionCompleted(Building& building);
    void Attack();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _instance = this; }

    Ref<Builder> Assign(Building& building);
    Ref<Builder> BuilderOf(const Building& building) const;

    static inline Ref<BuilderManager> _instance;
    Template _builders;
};

} // namespace Velmor::Tarrowind
