/*
 * Runs recipe statements and gathers the triangles they make into one sculpture. Control goes
 * round in a loop: runRepeats calls runOnce for each copy, which either makes a shape or hands a
 * body to runBlock, which calls runRepeats for each statement inside. The frame is passed down as
 * an argument, while variables, dice and the growing sculpture are shared members, with
 * Variables::Block marking the scopes. Definitions have to be learnt before a model that uses them
 * is sculpted.
 */
#include "bake/models/sculpt/Sculptor.h"

#include "bake/models/sculpt/Shapes.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace tess {

namespace {

using glm::mat4;
using glm::vec3;

// The spaces at both ends matter, because listed() looks for a name with a space on each side.
// Without them `at` would also be found inside `repeat`.
constexpr std::string_view kCommon =
    " at turn tilt roll size mirror repeat ring spiral arc if near far seed paint glow gloss sway swim ";
constexpr std::string_view kOfEveryShape = " facet twosided warp blend pattern shaded ";
// runOnce binds these as variables, so that statements nested inside see them. The constructor
// gives each a starting value.
constexpr std::array<std::string_view, 3> kInherited{"paint", "glow", "gloss"};
constexpr float kGoldenAngle = 137.508f;
/// Radians by which a plant's sway lags per unit of height, so that a wave runs up it.
constexpr float kSwayLag = 1.4f;
constexpr int kDeepestNesting = 40;
constexpr int kMostRepeats = 1000;

bool listed(std::string_view list, const std::string& name) {
    return list.find(" " + name + " ") != std::string_view::npos;
}

mat4 turned(const mat4& frame, float degrees, vec3 axis) {
    return degrees == 0 ? frame : glm::rotate(frame, glm::radians(degrees), axis);
}

/// In `def name a b c=1`, the first value is the name and the others are the parameters without a default.
std::vector<std::string_view> parametersOf(const Statement& definition) {
    // The views point into the definition, so they are good only as long as it lives. Parameters
    // without a default come first, which is also the order in which argumentsOf fills them.
    std::vector<std::string_view> names;
    for (std::size_t i = 1; i < definition.values.size(); ++i)
        names.emplace_back(definition.values[i].name);
    for (const Statement::Attribute& attribute : definition.attributes)
        names.emplace_back(attribute.name);
    return names;
}

} // namespace

Sculptor::Sculptor() {
    variables_.bind("paint", 1);
    variables_.bind("glow", 0);
    variables_.bind("gloss", 0);
}

// Statements are taken in order, so a `let` can build on the ones before it. Other commands are
// passed over.
void Sculptor::learn(const Recipe& recipe) {
    for (const Statement& statement : recipe) {
        if (statement.command == "def")
            define(statement);
        else if (statement.command == "let")
            bindAll(statement);
    }
}

void Sculptor::define(const Statement& definition) {
    const auto isName = [](const Formula& value) { return value.kind == Formula::Kind::Variable; };
    if (definition.values.empty() || !std::ranges::all_of(definition.values, isName))
        definition.fail("def takes a name, then the names of its parameters");
    for (const std::string_view parameter : parametersOf(definition))
        if (listed(kCommon, std::string(parameter)))
            definition.fail(fmt::format("'{}' is an attribute of every statement", parameter));
    // The later one wins, so that a new shared definition breaks no recipe that has its own of that name.
    definitions_[definition.values[0].name] = &definition;
}

void Sculptor::bindAll(const Statement& let) {
    if (!let.values.empty())
        let.fail("let takes name=value");
    // Each attribute is bound before the next is prepared, so a later one can use an earlier one.
    for (const Statement::Attribute& attribute : let.attributes)
        let.blame([&] { variables_.bind(variables_.prepare(attribute.name, attribute.value)); });
}

// The model runs with an empty action, like a group: its own body is the block. The level and
// refinement must be set first, since formulas and shapes read them during the run. Fresh dice
// make the rolls independent of what was sculpted before.
Sculpture Sculptor::sculpt(const Statement& model, float tolerance, bool far, int refinement) {
    variables_.refinement = refinement;
    tolerance_ = tolerance;
    variables_.far = far;
    variables_.dice = Dice();
    model.blame([&] { runRepeats(model, {}, mat4(1)); });
    // Leaves an empty sculpture behind for the next call.
    return std::exchange(sculpture_, {});
}

Numbers Sculptor::evaluate(const Statement& statement, const Formula& formula) {
    return statement.blame([&] { return formula.evaluate(variables_); });
}

void Sculptor::checkAttributes(const Statement& statement, std::string_view own) {
    // Single letters pass unchecked because runOnce binds them as variables of the statement.
    for (const Statement::Attribute& attribute : statement.attributes)
        if (attribute.name.size() > 1 && !listed(kCommon, attribute.name) && !listed(own, attribute.name))
            statement.fail(fmt::format("{} has no attribute '{}'", statement.command, attribute.name));
}

Sculptor::Action Sculptor::actionOf(const Statement& statement) const {
    if (statement.command == "group") {
        checkAttributes(statement, "");
        return {};
    }
    if (!statement.body.empty())
        statement.fail("only a group takes a block here");
    // Shapes are looked up before definitions, so a definition that shares a shape's name is not
    // reached from here.
    if (const auto* shape = std::ranges::find(kShapes, statement.command, &Shape::name); shape != kShapes.end()) {
        checkAttributes(statement, std::string(shape->attributes).append(kOfEveryShape));
        // Shapes index their values without checking, so the count has to be settled here.
        if (statement.values.size() < shape->leastValues)
            statement.fail(fmt::format("{} takes at least {} values", shape->name, shape->leastValues));
        return {.shape = shape};
    }
    const auto found = definitions_.find(statement.command);
    if (found == definitions_.end())
        statement.fail(fmt::format("'{}' is neither a shape nor defined", statement.command));
    checkAttributes(statement, fmt::format(" {} ", fmt::join(parametersOf(*found->second), " ")));
    return {.definition = found->second};
}

void Sculptor::runBlock(const Recipe& block, const mat4& frame) {
    const Dice dice = variables_.dice;
    int ordinal = 0;
    for (const Statement& statement : block) {
        // The ordinal also counts `let` and statements skipped at this level. A statement marked
        // `near` therefore does not shift the dice of those after it between the two levels.
        variables_.dice = dice.derive(++ordinal);
        if (statement.command == "let")
            bindAll(statement);
        else if (!statement.has(variables_.far ? "near" : "far"))
            statement.blame([&] { runRepeats(statement, actionOf(statement), frame); });
    }
}

// `ring` goes before `spiral`, and `spiral` before `repeat`. Without any of them the count is 1,
// and a count that rounds to 0 or less makes nothing.
void Sculptor::runRepeats(const Statement& statement, const Action& action, const mat4& frame) {
    const bool ring = statement.has("ring");
    const bool spiral = statement.has("spiral");
    const std::string_view counter = ring ? "ring" : spiral ? "spiral" : "repeat";
    const float count = std::round(read(statement, counter, {1})[0]);
    if (count > kMostRepeats)
        statement.fail(fmt::format("at most {} repeats", kMostRepeats));
    const float arc = read(statement, "arc", {0})[0];
    const Dice dice = variables_.dice.derive(static_cast<int>(read(statement, "seed", {0})[0]));
    for (int index = 0; index < static_cast<int>(count); ++index) {
        const Variables::Block block(variables_);
        const auto i = static_cast<float>(index);
        const float t = count > 1 ? i / (count - 1) : 0;
        // Only a statement that counts binds these, so one without a counter still sees `i` and
        // `t` of the repeat around it.
        if (statement.has(counter)) {
            variables_.bind("i", i);
            variables_.bind("t", t);
        }
        // A ring of 4 stands at 0, 90, 180 and 270 degrees. With arc 90 it stands at -45, -15, 15
        // and 45, both ends included.
        const float angle = spiral ? i * kGoldenAngle : !ring ? 0 : arc != 0 ? (t - .5f) * arc : i * 360 / count;
        for (int side = 0; side < (statement.has("mirror") ? 2 : 1); ++side) {
            // Set again for each side, so that the mirrored copy rolls the same numbers as the
            // first.
            variables_.dice = dice.derive(index);
            // The mirror is applied outside the turn, so the copy is reflected across the x = 0
            // plane of the surrounding frame, whatever the angle.
            runOnce(statement, action, turned(glm::scale(frame, vec3(1 - 2 * side, 1, 1)), angle, {0, 1, 0}));
        }
    }
}

void Sculptor::runOnce(const Statement& statement, const Action& action, const mat4& frame) {
    const Variables::Block block(variables_);
    const auto parameters =
        action.definition != nullptr ? parametersOf(*action.definition) : std::vector<std::string_view>{};
    // Letters that name a parameter are left to argumentsOf. The others are bound first, so that
    // `if`, the placement and the arguments can use them.
    for (const Statement::Attribute& attribute : statement.attributes)
        if (attribute.name.size() == 1 && std::ranges::count(parameters, attribute.name) == 0)
            variables_.bind(variables_.prepare(attribute.name, attribute.value));
    // Tested before the body runs, which lets a definition that calls itself come to an end.
    if (read(statement, "if", {1})[0] <= 0)
        return;
    const mat4 transform = frame * placementOf(statement);
    std::vector<Variables::Binding> bindings;
    if (action.definition != nullptr)
        bindings = argumentsOf(statement, *action.definition);
    for (const std::string_view name : kInherited)
        if (const Formula* formula = statement.find(name))
            bindings.push_back(variables_.prepare(name, *formula));
    // Binding starts only when all bindings are prepared, so in a call that swaps `a` and `b` both
    // formulas still refer to the caller's variables.
    for (const Variables::Binding& binding : bindings)
        variables_.bind(binding);

    // An index and not an iterator, because the vector grows while the body runs.
    const std::size_t firstVertex = sculpture_.vertices.size();
    // The model itself takes the first of the 40 levels. A failure leaves the count raised, which
    // is why a sculptor cannot go on after an error.
    if (++depth_ > kDeepestNesting)
        statement.fail("this nests without end");
    if (action.shape != nullptr) {
        const ShapeCall call{statement, variables_, transform, tolerance_};
        addPatch(sculpture_, action.shape->make(call), call);
    } else {
        const Variables::Block inner(variables_);
        runBlock(action.definition != nullptr ? action.definition->body : statement.body, transform);
    }
    --depth_;
    animate(statement, firstVertex);
}

// Values fill the parameters by position, then come attributes by name, then defaults. After `def
// leaf a b c=1`, the call `leaf 2 b=3` gives a=2, b=3 and c=1.
std::vector<Variables::Binding> Sculptor::argumentsOf(const Statement& statement, const Statement& definition) {
    const std::vector<std::string_view> parameters = parametersOf(definition);
    if (statement.values.size() > parameters.size())
        statement.fail(fmt::format("{} takes at most {} values", statement.command, parameters.size()));
    std::vector<Variables::Binding> arguments;
    for (const std::string_view name : parameters) {
        // One argument is added per pass, so the number gathered so far is the index of this
        // parameter.
        const std::size_t position = arguments.size();
        const Formula* given = position < statement.values.size() ? &statement.values[position] : statement.find(name);
        if (given == nullptr)
            given = definition.find(name);
        if (given == nullptr)
            statement.fail(fmt::format("{} needs '{}'", statement.command, name));
        arguments.push_back(variables_.prepare(name, *given));
    }
    return arguments;
}

// A point is sized first, then rolled, tilted, turned and at last moved, since the matrix written
// last applies first.
mat4 Sculptor::placementOf(const Statement& statement) {
    const Numbers at = read(statement, "at", {0, 0, 0});
    if (at.size() != 3)
        statement.fail("at takes x,y,z");
    mat4 placement = glm::translate(mat4(1), at.vec3());
    placement = turned(placement, read(statement, "turn", {0})[0], {0, 1, 0});
    placement = turned(placement, read(statement, "tilt", {0})[0], {1, 0, 0});
    placement = turned(placement, read(statement, "roll", {0})[0], {0, 0, 1});
    return glm::scale(placement, read(statement, "size", {1}).vec3());
}

/// Both kinds of motion go by the position in the whole model, so that what touches stays together.
void Sculptor::animate(const Statement& statement, std::size_t firstVertex) {
    const Formula* swim = statement.find("swim");
    if (swim == nullptr && !statement.has("sway"))
        return;
    const float sway = read(statement, "sway", {0})[0];
    // Rolled once, so all vertices of the statement share a phase before the lag for height.
    const float phase = variables_.dice.roll(0, glm::radians(360.f));
    for (std::size_t i = firstVertex; i < sculpture_.vertices.size(); ++i) {
        Sculpture::Vertex& vertex = sculpture_.vertices[i];
        // Inner statements finish first, so a motion they gave is kept and the outer one fills in
        // the rest.
        if (vertex.motion.x != 0)
            continue;
        if (swim == nullptr) {
            // With sway .1, a vertex at height 4 moves by .1 * 4 * 2 = .8 and lags by 5.6 radians.
            // At or below the ground it does not move.
            const float height = std::max(vertex.position.y, 0.f);
            vertex.motion = {sway * height * std::sqrt(height), phase - height * kSwayLag};
            continue;
        }
        const Variables::Block block(variables_);
        variables_.bind("x", vertex.position.x);
        variables_.bind("y", vertex.position.y);
        variables_.bind("z", vertex.position.z);
        vertex.motion = swim->evaluate(variables_).vec2();
    }
}

// Needs no blame of its own, because its callers all run under runRepeats, which is entered inside
// a blame. The public evaluate() has to add one.
Numbers Sculptor::read(const Statement& statement, std::string_view attribute, const Numbers& fallback) {
    const Formula* formula = statement.find(attribute);
    return formula != nullptr ? formula->evaluate(variables_) : fallback;
}

} // namespace tess
