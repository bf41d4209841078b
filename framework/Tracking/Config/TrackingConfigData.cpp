/*
 * Reads rows of the tracking table and compares recorded events with them. One list of columns
 * ties the names used in the data to the members of a row, and serves both to fill a row with
 * defaults and to place the cells read. Mismatches then grades an event against the row, and
 * GetFieldIterator pairs every cell with a text for display or search.
 */
#include "framework/Tracking/Config/TrackingConfigData.h"

#include "engine/Core/Text/Text.h"
#include "framework/Tracking/CoreVocabulary.h"

namespace Velmor::Tracking {

using namespace Engine;

namespace {

// Pairs a column's name with a pointer to its member, so a new column needs an entry here to be
// readable.
struct TableColumn {
    const char* key;
    TrackingConfigField TrackingConfigData::* cell;
};

using Row = TrackingConfigData;

constexpr TableColumn TableColumns[] = {
    {"id", &Row::Id},
    {"title", &Row::Title},
    {"description", &Row::Description},
    {"reason", &Row::Reason},
    {"eventName", &Row::EventName},
    {"feature", &Row::Feature},
    {"location", &Row::Location},
    {"action", &Row::Action},
    {"actionDetail", &Row::ActionDetail},
    {"level", &Row::Level},
    {"itemId", &Row::ItemId},
    {"itemCount", &Row::ItemCount},
    {"transactionId", &Row::TransactionId},
};

// Blank text is no verdict, "OK" in any case is a pass, and anything else, such as "ok but late",
// counts as a comment.
EQAPass ParseQAPass(std::string_view text) {
    return Text::IsBlank(text) ? EQAPass::None : Text::EqualsIgnoringCase(text, "ok") ? EQAPass::Ok : EQAPass::Comment;
}

Row RowFilledWith(const std::string& text) {
    Row row;
    for (const TableColumn& column : TableColumns) row.*column.cell = TrackingConfigField::Static(column.key, text);
    return row;
}

}

// Built at the first call and then shared, so the reference stays valid until the program ends.
const TrackingConfigData& TrackingConfigData::Default() {
    static const Row row = RowFilledWith("INVALID");
    return row;
}

TrackingConfigData TrackingConfigData::Read(EventId id, std::string fullId, const Json& cells) {
    // The defaults go in first and the cells overwrite them, so an absent column keeps its
    // default.
    Row row = RowFilledWith("");
    row.NumericId = id.id;
    row.Id.Value = std::move(fullId);
    row.EventName.Value = CoreEventNames::game_event.Text;
    // Holds just while the row has no "level" cell: one that is given replaces the whole field,
    // this flag included.
    row.Level.IsTracked = false;

    for (const auto& [key, text] : cells.Members()) {
        // Compares by column name. "qaPass" is not in the list because it is a verdict and not a
        // cell, so it is handled apart below.
        const TableColumn* column = std::ranges::find(TableColumns, key, &TableColumn::key);
        if (column != std::end(TableColumns))
            row.*column->cell = TrackingConfigField::Automatic(key, text.AsString());
        else if (key == "qaPass")
            row.QAPass = ParseQAPass(text.AsString());
        else
            text.Fail(fmt::format("The tracking table has no column '{}'.", key));
    }
    return row;
}

std::vector<TrackingConfigFieldValidity> TrackingConfigData::Mismatches(const CustomGameEvent& event) const {
    // Id, title, description and reason are not graded: the first names the row, and an event has
    // no counterpart to the other three.
    const FieldText graded[] = {
        {EventName, event.Name.Text},
        {Feature, event.Feature.Text},
        {Action, event.Action.Text},
        {ActionDetail, event.ActionDetail.Text},
        {Location, event.Location.Text},
        {Level, event.LevelInfo.ToString()},
        {ItemId, event.ItemId.Text},
        {ItemCount, event.ItemCount.ToString()},
        {TransactionId, event.TransactionId.Text},
    };
    std::vector<TrackingConfigFieldValidity> mismatches;
    for (const auto& [field, text] : graded)
        if (const ETrackingValidity grade = field.Matches(text); grade != ETrackingValidity::Valid)
            mismatches.push_back({field, grade});
    return mismatches;
}

// The results refer to this row's cells and must not outlive it; the texts are their own copies.
// The id appears as the event's bare number, such as "42", while the cell holds the formatted id.
std::vector<FieldText> TrackingConfigData::GetFieldIterator(const CustomGameEvent& event) const {
    return {
        {Title, Title.Value},
        {Description, Description.Value},
        {Reason, Reason.Value},
        {Id, std::to_string(event.Id.id)},
        {EventName, event.Name.Text},
        {Feature, event.Feature.Text},
        {Action, event.Action.Text},
        {ActionDetail, event.ActionDetail.Text},
        {Location, event.Location.Text},
        {ItemId, event.ItemId.Text},
        {ItemCount, event.ItemCount.ToString()},
        {TransactionId, event.TransactionId.Text},
        {Level, event.LevelInfo.ToString()},
    };
}

}
