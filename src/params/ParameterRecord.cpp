#include "params/ParameterRecord.h"

#include <algorithm>

namespace wattmere {

int decimalsForStep(float step) {
    if (step > 1000.0f)
        return 4;
    if (step > 100.0f)
        return 3;
    if (step > 10.0f)
        return 2;
    if (step > 1.0f)
        return 1;
    return 0;
}

QString tagText(char letter, char group, int orderNumber) {
    if (orderNumber < 0 || orderNumber > 99)
        return QString(QLatin1Char(letter)) + QLatin1Char(group) + QString::number(orderNumber);
    const char text[] = {letter, group, static_cast<char>('0' + orderNumber / 10),
                         static_cast<char>('0' + orderNumber % 10)};
    return QString::fromLatin1(text, 4);
}

std::optional<int> tagOrderNumber(QStringView name, QStringView suffix) {
    // Compared character by character: the parameter table's tags are looked up this way for
    // every slot each time a table is defined.
    const auto digit = [&](qsizetype i) { return name[i] >= u'0' && name[i] <= u'9'; };
    if (name.size() != 4 + suffix.size() || name[0] != u'A' || name[1] != u'1' || !digit(2) ||
        !digit(3) || !std::equal(suffix.begin(), suffix.end(), name.begin() + 4))
        return std::nullopt;
    return (name[2].unicode() - u'0') * 10 + (name[3].unicode() - u'0');
}

} // namespace wattmere
