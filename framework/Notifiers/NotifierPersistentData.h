#pragma once

#include "engine/Core/Types/OrderedMap.h"

#include <string>

/// All badges as one stored text: "NEW_SKINS(a|b)&NEW_TRAILS".
namespace Velmor::Notifiers::NotifierPersistentData {

/// The entries of each category, by its name.
using Collections = Engine::OrderedMap<std::string, std::vector<std::string>>;

/// A category that cannot be read is logged and left out.
Collections Load();
void Save(const Collections& collections);

}
