#include "cooker/exhibits/viewer_tour.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "cooker/core/text.h"

namespace Cooker {
namespace {

using Scenes::ExhibitPlan;
using Scenes::TourStopPlan;
using T = TourTiming;

constexpr const char* TitleKey = "title";

/// A stop's subtitles, by locale: one text a line.
struct StopLines {
    std::string flagId;
    std::map<std::string, std::vector<std::string>> sentences;
    std::size_t shown = 1;
};

/// The letters that a reader sees, without the markup.
int ShownLetters(std::string_view text) {
    std::string shown;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<' || c == '>') {
            inTag = c == '<';
        } else if (!inTag) {
            shown += c;
        }
    }
    return LetterCount(shown);
}

/// A number and its unit, such as "98 °C" or "13 m", stay on one line: the space after a digit
/// or before a degree or per cent sign becomes a space that no line breaks at.
std::string KeepUnitsTogether(std::string_view text) {
    constexpr std::string_view NoBreakSpace = "\u00A0";
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view next = text.substr(i + 1);
        const bool afterDigit = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]));
        const bool beforeSign = next.starts_with("°") || next.starts_with("%");
        if (text[i] == ' ' && (afterDigit || beforeSign)) {
            kept += NoBreakSpace;
        } else {
            kept += text[i];
        }
    }
    return kept;
}

float ReadingTime(std::string_view text) {
    return std::clamp(1 + static_cast<float>(ShownLetters(text)) / T::LettersASecond,
                      T::ShortestLine, T::LongestLine);
}

/// The time for line `line` of a stop: as long as its slowest locale needs.
float LineTime(const StopLines& stop, std::size_t line) {
    float longest = 0;
    for (const auto& [locale, sentences] : stop.sentences) {
        longest = std::max(longest, ReadingTime(sentences[line]));
    }
    return longest;
}

float StopTime(const StopLines& stop) {
    float total = T::Flight;
    for (std::size_t line = 0; line < stop.shown; ++line) total += LineTime(stop, line);
    return total;
}

float TourTime(const std::vector<StopLines>& stops) {
    float total = T::TitleTime + T::Flight + T::LastRest;
    for (const StopLines& stop : stops) total += StopTime(stop);
    return total;
}

std::size_t SentencesInEveryLocale(const StopLines& stop) {
    std::size_t fewest = SIZE_MAX;
    for (const auto& [locale, sentences] : stop.sentences) {
        fewest = std::min(fewest, sentences.size());
    }
    return fewest;
}

/// One sentence a stop to start with, then one more at a time to each stop in turn while the tour
/// stays short enough; a tour too long even so leaves out its last stops.
void FitToLongest(std::vector<StopLines>& stops) {
    while (stops.size() > 1 && TourTime(stops) > T::Longest) stops.pop_back();
    for (bool grew = true; grew;) {
        grew = false;
        for (StopLines& stop : stops) {
            if (stop.shown >= SentencesInEveryLocale(stop)) continue;
            ++stop.shown;
            if (TourTime(stops) <= T::Longest) {
                grew = true;
            } else {
                --stop.shown;
            }
        }
    }
}

std::string LineKey(const std::string& flagId, std::size_t line) {
    return fmt::format("{}.{}", flagId, line + 1);
}

std::string TableLine(const std::string& key, std::string_view text) {
    return fmt::format("[{}] {}\n", key, text);
}

}  // namespace

std::vector<std::string> Sentences(std::string_view text) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ends = (text[i] == '.' || text[i] == '!' || text[i] == '?') &&
                          (i + 1 == text.size() || text[i + 1] == ' ');
        if (!ends) continue;
        const std::string_view sentence = Trim(text.substr(start, i + 1 - start));
        if (!sentence.empty()) sentences.emplace_back(sentence);
        start = i + 1;
    }
    const std::string_view rest = Trim(text.substr(std::min(start, text.size())));
    if (!rest.empty()) sentences.emplace_back(rest);
    return sentences;
}

std::map<std::string, std::string> PlanViewerTour(ExhibitPlan& plan,
                                                  const std::vector<ExhibitTexts>& texts) {
    std::vector<StopLines> stops;
    for (const Scenes::ViewerFlagPlan& flag : plan.viewer.flags) {
        StopLines stop{.flagId = flag.id};
        for (const ExhibitTexts& locale : texts) {
            const FlagText& text = locale.flags.at(flag.id);
            std::vector<std::string> sentences = Sentences(KeepUnitsTogether(text.text));
            // The first line names the part, which the hidden flags no longer do.
            sentences.front() = fmt::format("<b>{}</b><br>{}", text.label, sentences.front());
            stop.sentences[locale.locale] = std::move(sentences);
        }
        stops.push_back(std::move(stop));
    }
    FitToLongest(stops);

    std::map<std::string, std::string> tables;
    for (const ExhibitTexts& locale : texts) {
        tables[locale.locale] = TableLine(TitleKey, fmt::format("<b>{}</b>", locale.title.name));
    }
    plan.viewer.tour.clear();
    plan.viewer.subtitles.clear();
    const Scenes::ViewPlan home = plan.viewer.defaultView.view;
    plan.viewer.tour.push_back({.view = home, .arrive = 0, .leave = T::TitleTime});
    plan.viewer.subtitles.push_back({.key = TitleKey, .start = 0, .duration = T::TitleTime});
    float time = T::TitleTime;
    for (const StopLines& stop : stops) {
        const auto flag =
            std::ranges::find(plan.viewer.flags, stop.flagId, &Scenes::ViewerFlagPlan::id);
        // A stop's first line comes with the flight toward it, so that no line is left blank.
        float lineStart = time;
        time += T::Flight;
        TourStopPlan& rest = plan.viewer.tour.emplace_back(
            TourStopPlan{.view = flag->view.view, .arrive = time, .leave = time});
        for (std::size_t line = 0; line < stop.shown; ++line) {
            time += LineTime(stop, line);
            const std::string key = LineKey(stop.flagId, line);
            plan.viewer.subtitles.push_back(
                {.key = key, .start = lineStart, .duration = time - lineStart});
            lineStart = time;
            for (const auto& [locale, sentences] : stop.sentences) {
                tables[locale] += TableLine(key, sentences[line]);
            }
        }
        rest.leave = time;
    }
    time += T::Flight;
    plan.viewer.tour.push_back({.view = home, .arrive = time, .leave = time + T::LastRest});
    return tables;
}

}  // namespace Cooker
