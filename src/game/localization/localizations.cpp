/*
 * Finds a locale's settings by a linear search and answers from them, falling back to a default
 * where there is no entry. The lookups share one cached list, which AllLocalizations fills when it
 * is first asked.
 */
#include "game/localization/localizations.h"

#include "engine/scene/find.h"

namespace Game {

Localizations* Localizations::Instance() { return Engine::FindCached<Localizations>(); }

void Localizations::Awake() { Engine::KeepAcrossScenes(GetObject()); }

const std::vector<Engine::Ref<Localization>>& Localizations::AllLocalizations() {
    // The optional tells "not searched yet" from "found nothing": an empty result is kept too and
    // is not searched for again.
    if (!allLocalizations) {
        const auto found = Engine::FindAll<Localization>(Engine::Include::Inactive);
        allLocalizations.emplace(found.begin(), found.end());
    }
    return *allLocalizations;
}

Localization* Localizations::GetLocalization(std::string_view locale) {
    for (const auto& entry : AllLocalizations()) {
        if (entry && entry->Locale() == locale) return entry.Get();
    }
    return nullptr;
}

std::string Localizations::GetGalleryRoomSceneName(std::string_view locale) {
    const Localization* entry = GetLocalization(locale);
    // An entry without a scene name counts like a missing entry.
    const bool named = entry && !entry->GallerySceneName().empty();
    return named ? entry->GallerySceneName() : DefaultGalleryRoom;
}

float Localizations::GetRobotVolume(std::string_view locale) {
    const Localization* entry = GetLocalization(locale);
    return entry ? entry->RobotVolume() : 1;
}

}  // namespace Game
