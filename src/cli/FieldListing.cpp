/*
 * Builds the listing of a new analysis's entry fields and offered choices, either as text tables
 * or as one JSON object. entryFields walks the numeric field orders and keeps fields that have a
 * live registry record and that entryRefusal accepts with an empty text. For each kept field it
 * records the unit, the empty state, any deriving selection, whether it follows the design point,
 * and whether it is curve data. noteOf turns those flags into the note both outputs share, and
 * offeredChoices with meaningOf supply the choice rows. Both outputs read the field entries and
 * choices in the same order, so they list the same rows.
 */
#include "cli/FieldListing.h"

#include "app/AdvancedPanel.h"
#include "app/ComparisonSystems.h"
#include "cli/CliEntries.h"
#include "cli/JsonReport.h"
#include "cli/JsonWriter.h"
#include "cli/TextTable.h"
#include "units/UnitConversion.h"

namespace wattmere {

namespace {

// One entry field as the listing shows it.
struct FieldEntry {
    // Used only through nameOf, for the field column and the JSON "field" member.
    Field id;
    // Never null in a listed entry, because entryFields skips fields without a live record; it
    // points at a record held by the model's registry.
    const ParameterRecord* slot;
    QString unit;
    // Taken from the window when the listing is built; when set, the text table leaves the Default
    // column blank, though the JSON still writes the registry default.
    bool emptyInNewAnalysis;
    std::optional<Choice> derivedBy; // the selection that derives it, when it is derived now
    // Set only for a disabled field that has no deriving selection, so this flag and derivedBy
    // never hold together.
    bool followsDesignPoint;         // disabled for another reason: it mirrors the design point
    // Comes from AdvancedPanel::isCurveField; its note is dropped when followsDesignPoint holds.
    bool curveData;
};

// The unit a user types the field in: the unit label beside it where the window has one,
// else the registry's unit text. The price per kWh and the efficiencies name theirs in full.
QString unitOf(const AnalysisModel& model, Field id, const ParameterRecord& slot) {
    // Fixed units come first and override any label: A104 gets the trimmed currency symbol with
    // "/kWh" appended, and the four listed fields get "%".
    switch (id) {
    case Field::A104:
        return currencySymbol(model.units()).trimmed() + QStringLiteral("/kWh");
    case Field::A144:
    case Field::A145:
    case Field::A146:
    case Field::A174:
        return QStringLiteral("%");
    default:
        break;
    }
    // The label looked up is the field's name with "Ext" appended; when the window has such a
    // label, its trimmed caption wins over the registry text, so the listing shows the unit the
    // window currently displays.
    if (const std::optional<Label> label = labelByName(nameOf(id) + QStringLiteral("Ext")))
        return model.window().caption(*label).trimmed();
    return slot.unitText;
}

// Returns a choice only while that choice is checked in the window; each of the four fields pairs
// with exactly one choice, and any other field gets nullopt.
std::optional<Choice> derivingSelection(const WindowState& window, Field id) {
    const std::pair<Field, Choice> derived[] = {{Field::A175, Choice::S1},
                                                {Field::A174, Choice::S2},
                                                {Field::A122, Choice::S3},
                                                {Field::A120, Choice::S4}};
    // A linear scan over the four pairs; a field whose paired choice is unchecked falls through to
    // nullopt.
    for (const auto& [field, selection] : derived) {
        if (field == id && window.isChecked(selection))
            return selection;
    }
    return std::nullopt;
}

// Entries come out in field-order sequence, and both outputs call this, so the text and JSON list
// the same fields in the same order.
std::vector<FieldEntry> entryFields(const CliSession& session) {
    const AnalysisModel& model = session.analysis().model();
    const WindowState& window = model.window();
    std::vector<FieldEntry> entries;
    // Orders with no numeric field yield a null id and are dropped by the slot test below.
    for (int order = 1; order <= 76; ++order) {
        const std::optional<Field> id = numericFieldOfOrder(order);
        // The registry lookup is skipped when the order has no field, and it yields null when the
        // registry holds no live record for the field's tag.
        const ParameterRecord* slot = id ? model.registry().live(window.field(*id).tag) : nullptr;
        // The fields --set refuses whatever the text are not entry fields to list.
        if (!slot || !entryRefusal(*id, QString(), session.texts()).isEmpty())
            continue;
        // This is computed before the entry is built, so a derived field that is also disabled
        // gets only the derived note and not the design-point one.
        const std::optional<Choice> derivedBy = derivingSelection(window, *id);
        entries.push_back({*id, slot, unitOf(model, *id, *slot), window.isEmpty(*id), derivedBy,
                           !derivedBy && !window.field(*id).enabled,
                           AdvancedPanel::isCurveField(*id)});
    }
    return entries;
}

// Notes follow a fixed order: derived, follows, empty, curve, joined with "; "; a field with no
// flags gets an empty string. For example, a derived field that is also empty gets only the
// derived note, because the empty note is suppressed for derived fields.
QString noteOf(const FieldEntry& entry, const CliTexts& t) {
    QStringList notes;
    if (entry.derivedBy)
        notes << t("CLI_NoteDerived").arg(nameOf(*entry.derivedBy));
    if (entry.followsDesignPoint)
        notes << t("CLI_NoteFollows");
    if (entry.emptyInNewAnalysis && !entry.derivedBy)
        notes << t("CLI_NoteEmpty");
    if (entry.curveData && !entry.followsDesignPoint)
        notes << t("CLI_NoteCurve");
    return notes.join(QStringLiteral("; "));
}

// The choices a user can click in this analysis, in window order.
std::vector<Choice> offeredChoices(const WindowState& window) {
    std::vector<Choice> choices;
    // Every Choice value from 0 to countOf minus 1 is visited by casting, so the rows follow the
    // enum order.
    for (int i = 0; i < countOf<Choice>(); ++i) {
        const auto id = static_cast<Choice>(i);
        const ChoiceState& state = window.choice(id);
        const ChoiceGroup group = groupOf(id);
        // The Report and DesignPointLock groups are left out, and those are exactly the groups for
        // which meaningOf returns an empty text.
        if (group != ChoiceGroup::Report && group != ChoiceGroup::DesignPointLock &&
            state.visible && state.enabled)
            choices.push_back(id);
    }
    return choices;
}

QString meaningOf(const AnalysisModel& model, Choice id, const CliTexts& t) {
    switch (groupOf(id)) {
    case ChoiceGroup::KnownValue: {
        static constexpr const char* meanings[] = {"CLI_MeaningS1", "CLI_MeaningS2",
                                                   "CLI_MeaningS3", "CLI_MeaningS4"};
        // The key is chosen by the choice's offset from S1, so the group's choices must fall at
        // offsets 0 to 3; for example, S3 gives offset 2 and "CLI_MeaningS3".
        return t(meanings[indexOf(id) - indexOf(Choice::S1)]);
    }
    case ChoiceGroup::Comparison:
        // The comparison meaning names the system that comparisonSystemName gives for this model.
        return t("CLI_MeaningCompare").arg(comparisonSystemName(model, id));
    case ChoiceGroup::Horizontal:
        return t("CLI_MeaningHorizontal");
    case ChoiceGroup::SpeedPair:
        return t("CLI_MeaningSpeedPair");
    case ChoiceGroup::DesignPointLock:
    case ChoiceGroup::Report:
        break;
    }
    // Only DesignPointLock and Report reach this point, and offeredChoices never passes either.
    return {};
}

// Scans from QNUM's index to the end of Field and keeps the fields that entryRefusal accepts with
// an empty text; fields before QNUM are never considered here.
QStringList textFieldNames(const CliTexts& t) {
    QStringList names;
    for (int i = indexOf(Field::QNUM); i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        if (entryRefusal(id, QString(), t).isEmpty())
            names << nameOf(id);
    }
    return names;
}

QString applicationName(const AnalysisModel& model) {
    // The fan or pump key is chosen from the model's application, and the name itself is read
    // through model.word.
    return model.word(model.isFan() ? "Fan_Application_Name" : "Pump_Application_Name");
}

} // namespace

QString fieldListingText(const CliSession& session) {
    const CliTexts& t = session.texts();
    const AnalysisModel& model = session.analysis().model();
    const WindowState& window = model.window();
    const NumberText& numbers = model.numbers();
    const Application application = model.application();
    const UnitSettings& units = model.units();

    // The header is two lines, the application name and then the pressure, flow, power and
    // currency units, followed by a blank line before the fields table.
    QString text = t("CLI_FieldsOf").arg(applicationName(model)) + u'\n';
    text += t("CLI_UnitsLine")
                .arg(activeCaption(Quantity::Pressure, application, units),
                     activeCaption(Quantity::Flow, application, units), powerUnitText(units),
                     currencySymbol(units).trimmed()) +
            QStringLiteral("\n\n");

    using Align = TextTable::Align;
    TextTable fields;
    fields.addColumn(t("CLI_ColField"), Align::Left);
    fields.addColumn(t("CLI_ColName"), Align::Left);
    fields.addColumn(t("CLI_ColUnit"), Align::Left);
    fields.addColumn(t("CLI_ColMinimum"), Align::Right);
    fields.addColumn(t("CLI_ColMaximum"), Align::Right);
    fields.addColumn(t("CLI_ColDefault"), Align::Right);
    fields.addColumn(t("CLI_ColDecimals"), Align::Right);
    fields.addColumn(t("CLI_ColNote"), Align::Left);
    for (const FieldEntry& entry : entryFields(session)) {
        const ParameterRecord& slot = *entry.slot;
        // Minimum, maximum and default are all formatted with the slot's own decimal count, so
        // each row shows the precision the registry gives that field.
        const int decimals = slot.decimals();
        // The Name column uses the translated field name from t.fieldName, falling back to
        // slot.name; the JSON writes slot.name directly.
        fields.addRow({nameOf(entry.id), t.fieldName(nameOf(entry.id), slot.name), entry.unit,
                       numbers.FormatDecimals(slot.minimum, decimals),
                       numbers.FormatDecimals(slot.maximum, decimals),
                       entry.emptyInNewAnalysis
                           ? QString()
                           : numbers.FormatDecimals(slot.defaultValue, decimals),
                       QString::number(decimals), noteOf(entry, t)});
    }
    text += fields.text() + u'\n';
    // The text fields form one comma-separated line rather than table rows.
    text += t("CLI_TextFields").arg(textFieldNames(t).join(QStringLiteral(", "))) +
            QStringLiteral("\n\n");

    text += t("CLI_Choices") + u'\n';
    TextTable choices;
    choices.addColumn(t("CLI_ColControl"), Align::Left);
    choices.addColumn(t("CLI_ColCaption"), Align::Left);
    choices.addColumn(t("CLI_ColMeaning"), Align::Left);
    choices.addColumn(t("CLI_ColNote"), Align::Left);
    for (Choice id : offeredChoices(window)) {
        const ChoiceState& state = window.choice(id);
        choices.addRow({nameOf(id), state.caption, meaningOf(model, id, t),
                        state.checked ? t("CLI_NoteSelected") : QString()});
    }
    return text + choices.text();
}

// Holds the same rows as the text listing but with raw doubles, the default always present, a
// derived_by member, and a settable flag computed from the notes' flags.
QByteArray fieldListingJson(const CliSession& session) {
    const CliTexts& t = session.texts();
    const AnalysisModel& model = session.analysis().model();
    const WindowState& window = model.window();
    JsonWriter json;
    json.beginObject();
    writeApplicationAndUnits(json, model);

    json.key("fields").beginArray();
    for (const FieldEntry& entry : entryFields(session)) {
        const ParameterRecord& slot = *entry.slot;
        json.beginObject();
        json.key("field").value(nameOf(entry.id));
        json.key("name").value(slot.name);
        json.key("unit").value(entry.unit);
        json.key("minimum").value(static_cast<double>(slot.minimum));
        json.key("maximum").value(static_cast<double>(slot.maximum));
        json.key("default").value(static_cast<double>(slot.defaultValue));
        json.key("decimals").value(slot.decimals());
        json.key("empty_in_new_analysis").value(entry.emptyInNewAnalysis);
        // derived_by is always written, as null when no checked selection derives the field, so
        // every field object has the same members.
        json.key("derived_by");
        if (entry.derivedBy)
            json.value(nameOf(*entry.derivedBy));
        else
            json.null();
        // Only derived and design-point-following fields are unsettable; empty and curve-data
        // fields stay settable even though they carry notes.
        json.key("settable").value(!entry.derivedBy && !entry.followsDesignPoint);
        json.key("note").value(noteOf(entry, t));
        json.endObject();
    }
    json.endArray();

    json.key("text_fields").beginArray();
    for (const QString& name : textFieldNames(t))
        json.value(name);
    json.endArray();

    json.key("choices").beginArray();
    for (Choice id : offeredChoices(window)) {
        const ChoiceState& state = window.choice(id);
        json.beginObject();
        json.key("control").value(nameOf(id));
        json.key("caption").value(state.caption);
        json.key("meaning").value(meaningOf(model, id, t));
        json.key("selected").value(state.checked);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    // The object has no trailing newline; runFieldsCommand adds one per listing.
    return json.text();
}

} // namespace wattmere
