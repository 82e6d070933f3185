#pragma once

#include "economy/save/nrbf/Format.h"

// The names under which other implementations of the format know the standard classes, and ours.
namespace tess::nrbf {

Type primitiveType(Primitive primitive);
Type stringType();
/// A record or an enumeration of the game.
Type gameType(std::string_view name);
Type arrayType(const Type& element);

const Layout& bigIntegerLayout();
Layout enumLayout(std::string_view name);
Layout listLayout(const Type& element);
Layout stackLayout(const Type& element);
Layout pairLayout(const Type& key, const Type& value);
Layout comparerLayout(const Type& key);
Layout dictionaryLayout(const Type& key, const Type& value);

} // namespace tess::nrbf
