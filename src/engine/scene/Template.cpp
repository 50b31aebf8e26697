/*
 * Makes object trees from blueprints in the templates folder. A template only holds a pointer to
 * its blueprint, so copies are cheap and share it, and both forms of `Instantiate` check that
 * pointer before assembling.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Assembler.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

std::string FileOf(std::string_view path) {
    return "templates/" + std::string(path) + ".xml";
}

Ref<Object> Assemble(const Blueprint& blueprint, const Ref<Object>& parent, std::optional<Vec2> position) {
    // A parent that has gone is a mistake, and not the top of the scene: it throws.
    Object& into = parent || parent.expired() ? *parent : Stage::current().root();
    // The assembler takes a span of blueprints; this one has a single element, so the front of the
    // result is the new root.
    return Assembler::Assemble({&blueprint, 1}, into, position).front();
}

} // namespace

Template Template::Load(std::string_view path) {
    Template loaded;
    loaded._blueprint = &Blueprint::Load(FileOf(path));
    return loaded;
}

// Only a missing file gives an empty template; what `Load` throws for an existing one still
// reaches the caller.
Template Template::Find(std::string_view path) {
    return exists(Assets::Path(FileOf(path))) ? Load(path) : Template();
}

const Blueprint& Template::blueprint() const {
    if (!_blueprint)
        throw std::runtime_error("Instantiated an empty template");
    return *_blueprint;
}

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
    return Assemble(blueprint(), parent, {});
}

Ref<Object> Template::Instantiate(Ref<Object> parent, Vec2 position) const {
    return Assemble(blueprint(), parent, position);
}

void Parse(std::string_view text, Template& value) {
    value = text.empty() ? Template() : Template::Load(text);
}

} // namespace Engine
