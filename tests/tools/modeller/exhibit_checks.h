#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "modeller/model/model.h"

/// What every exhibit's model must be, whatever it shows, and the means to look at its parts.
namespace Testing {

/// The registered model of that label, built once for the whole run; an empty model, and a
/// failure, for an unknown label.
const Modeller::Model& Built(std::string_view label);

/// Each node is there, still, and carried by nothing: a flag on a moving part or on one of its
/// children would travel with it.
void ExpectStillNodes(const Modeller::Model& model, std::span<const char* const> names);
void ExpectStillNodes(const Modeller::Model& model, std::initializer_list<const char*> names);
/// Each of these nodes stands higher than `height` metres.
void ExpectAbove(const Modeller::Model& model, std::initializer_list<const char*> names,
                 float height);

/// How an exhibit goes to the table.
enum class ForTable {
    AsBuilt,  ///< It fits the table's budget unreduced, and so keeps its small parts there.
    Reduced,  ///< The table's copy is cut down to the budget.
};

/// Its full-size copy and its table's copy within their budgets.
void ExpectWithinBudgets(const Modeller::Model& model, std::string_view label, ForTable table);
/// The same, and every mesh closed with its faces outward.
void ExpectClosedAndWithinBudgets(const Modeller::Model& model, std::string_view label,
                                  ForTable table);

/// A part that moves, and the extent of the meshes it carries.
struct MovingPart {
    const Modeller::Node* node;
    Modeller::Bounds extent;  ///< Never empty.

    Modeller::Vec3 Pivot() const { return node->pose.position; }
    /// How far the middle of the part lies from the line through its pivot along `axis`, a unit
    /// vector: a part off its axis swings round it in place of turning.
    float OffAxis(Modeller::Vec3 axis) const;
    /// Whether the pivot lies within the part's extent grown by `margin` metres on every side.
    bool HoldsPivot(float margin) const;
};

/// The moving part of that name; nothing, and a failure, where there is no such node, it stands
/// still, or it carries no meshes.
std::optional<MovingPart> FindMoving(const Modeller::Model& model, std::string_view name);

inline constexpr Modeller::Vec3 Upright{0, 1, 0};
inline constexpr Modeller::Vec3 AlongX{1, 0, 0};

/// Names each case of a table of exhibits by its `label`.
struct ByLabel {
    template <class Exhibit>
    std::string operator()(const testing::TestParamInfo<Exhibit>& info) const {
        return std::string{info.param.label};
    }
};

}  // namespace Testing
