/*
 * Declares the views that the query debugger is made of: a validity symbol, a key with its value,
 * a list cell and a detail page. The last two are built from the first two. A grade is optional
 * throughout, and its absence means that there is nothing to judge.
 */
#pragma once

#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Tracking/Query/QueryDataEntry.h"
#include "framework/UI/CellView/ACellView.h"

namespace Velmor::UI {

using Validity = std::optional<Tracking::ETrackingValidity>;

/// Red, yellow, or the colour given for what is valid.
Engine::Color ColorOf(Tracking::ETrackingValidity validity, Engine::Color valid);

// Shows a grade as one coloured character, or nothing when there is no grade.
class QueryDebuggerValidityView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QueryDebuggerValidityView>& type);

    void SetData(Validity validity);

private:
    Engine::Ref<Engine::Label> symbol;
};

/// A key and its value, marked if that does not match the table.
class QueryDebuggerDataFieldView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QueryDebuggerDataFieldView>& type);

    void Setup(std::string key);
    // Leaving out the grade shows the value unmarked.
    void SetValue(std::string value, Validity validityState = {});
    void ClearValue() { SetValue("N/A"); }

private:
    Engine::Ref<Engine::Label> fieldKey;
    Engine::Ref<Engine::Label> fieldValue;
    // All of them take the same colour, and are transparent rather than inactive when the value is
    // valid.
    std::vector<Engine::Ref<Engine::Image>> mismatchImages;
};

// The base class supplies the entry through Data(); UpdateView copies it into the labels.
class QueryDebuggerCellView final : public ACellViewOf<Tracking::QueryDataEntry> {
public:
    static void Describe(Engine::TypeBuilder<QueryDebuggerCellView>& type);

private:
    void UpdateView() override;

    Engine::Ref<QueryDebuggerValidityView> validity;
    Engine::Ref<Engine::Label> id;
    Engine::Ref<QueryDebuggerDataFieldView> title;
    Engine::Ref<QueryDebuggerDataFieldView> description;
    Engine::Ref<QueryDebuggerDataFieldView> time;
    // Hidden for entries whose mismatch grade is Valid.
    Engine::Ref<QueryDebuggerDataFieldView> mismatch;
    // When off, the id is cut down to its digits.
    bool showFullId = false;
};

/// One event, field by field.
class QueryDebuggerEventDetailView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QueryDebuggerEventDetailView>& type);

    void SetData(const Tracking::QueryDataEntry& entry);

private:
    void OnCreate() override;

    Engine::Ref<QueryDebuggerValidityView> validity;
    Engine::Ref<Engine::Label> time;
    Engine::Ref<Engine::Label> id;
    Engine::Ref<Engine::Label> eventName;
    Engine::Ref<Engine::Entity> fieldContainer;
    // Copied into the container once for each field of the default configuration.
    Engine::Ref<QueryDebuggerDataFieldView> fieldCellPrefab;
    Engine::Ref<QueryDebuggerDataFieldView> sceneName;
    Engine::Ref<QueryDebuggerDataFieldView> playerProgression;
    // Filled in OnCreate, which must run before SetData for the field values to have rows; its
    // order is that of the default configuration's fields.
    std::vector<Engine::Ref<QueryDebuggerDataFieldView>> _fields;
};

}
