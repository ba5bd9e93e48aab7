/*
 * Decides which group "A1" slots name an entry field, a unit label, or neither, and passes the
 * results to a FieldTagSink. The same predicates serve the single-slot queries and
 * AssignFieldTags. AssignFieldTags walks the live registry twice in slot order: fields first, then
 * unit labels.
 */
#include "params/FieldTags.h"

#include "core/FatalError.h"
#include "params/ParameterRecord.h"
#include "params/ParameterRegistry.h"
#include "params/ParameterTable.h"

#include "core/ShortText.h"

namespace wattmere {

namespace {

// The slot that has a value in the table but no entry field on the window.
constexpr int orderWithoutField = 24;

bool inFieldGroup(const ParameterRecord& record) {
    return record.tagLetter == 'A' && record.tagGroup == '1';
}

bool hasFieldOrder(int order) {
    return order >= 1 && order <= parameterTableSlots;
}

bool hasUnitLabel(int order) {
    // Only orders 20, 21, 23 and 49 to 59 get a unit label, so 59 qualifies and 60 does not.
    return order == 20 || order == 21 || order == 23 || (order >= 49 && order <= 59);
}

bool namesField(const ParameterRecord& record) {
    const int order = record.orderNumber;
    // Order 24 passes hasFieldOrder, so it raises no fatal error, yet it names no field.
    return inFieldGroup(record) && hasFieldOrder(order) && order != orderWithoutField;
}

bool namesUnitLabel(const ParameterRecord& record) {
    return inFieldGroup(record) && hasUnitLabel(record.orderNumber);
}

// The tag of a field-group slot ("A120"), made on the stack.
void appendTag(ShortText& text, const ParameterRecord& record) {
    // Two digit characters are enough because callers check hasFieldOrder first. Order 4 gives
    // "A104" and order 20 gives "A120", the same text as record.tag().
    const char tag[] = {record.tagLetter, record.tagGroup,
                        static_cast<char>('0' + record.orderNumber / 10),
                        static_cast<char>('0' + record.orderNumber % 10)};
    text.append(std::string_view(tag, sizeof tag));
}

} // namespace

std::optional<QString> fieldNameOfSlot(const ParameterRecord& record) {
    if (!namesField(record))
        return std::nullopt;
    return record.tag();
}

std::optional<QString> unitLabelOfSlot(const ParameterRecord& record) {
    if (!namesUnitLabel(record))
        return std::nullopt;
    return record.tag() + QStringLiteral("Ext");
}

void AssignFieldTags(const ParameterRegistry& registry, FieldTagSink& sink) {
    for (int slot = 1; slot <= registry.count(); ++slot) {
        const ParameterRecord* record = registry.live(slot);
        if (!record || !inFieldGroup(*record))
            continue;
        // An A1 record whose order lies outside 1..parameterTableSlots cannot be tagged and is
        // reported as fatal.
        if (!hasFieldOrder(record->orderNumber))
            raiseFatalError(QStringLiteral("TAG NUMBER A1 NOT FOUND! ") +
                            QString::number(record->orderNumber));
        if (namesField(*record)) {
            ShortText field;
            appendTag(field, *record);
            sink.setFieldTag(field.view(), slot);
        }
    }

    // The labels get a second full pass, so every field has its slot before any label receives a
    // unit text.
    for (int slot = 1; slot <= registry.count(); ++slot) {
        const ParameterRecord* record = registry.live(slot);
        if (!record || !inFieldGroup(*record))
            continue;
        if (!hasFieldOrder(record->orderNumber))
            raiseFatalError(QStringLiteral("TAG NUMBER A1 EXT NOT FOUND! ") +
                            QString::number(record->orderNumber));
        if (namesUnitLabel(*record)) {
            ShortText label;
            appendTag(label, *record);
            // Order 20 becomes "A120Ext", the name unitLabelOfSlot gives.
            label.append(u"Ext");
            sink.setUnitLabel(label.view(), record->unitText);
        }
    }
}

} // namespace wattmere
