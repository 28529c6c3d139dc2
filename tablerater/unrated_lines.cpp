/*
 * Scans ahead for a creature row, stopping at the first one found, and tells a section heading by
 * its fields.
 */
#include "tablerater/unrated_lines.h"

#include "tablerater/row_reader.h"

namespace table {

// position is a copy, so the caller's cursor stays where it was.
bool CreatureRowsFollow(std::string_view table, TablePosition position, const NumberRules& rules,
                        FieldSeparator separator) {
    while (position.TableCursor <= position.TableLast) {
        const std::string_view line = ReadLine(table, position, separator).Bytes;
        if (ReadRow(line, rules, separator).Kind != LineKind::NotARow) return true;
    }
    return false;
}

bool IsSectionHeading(std::string_view line, FieldSeparator separator) {
    const FieldCut first = CutField(line, separator);
    return !IsBlank(first.First.Bytes) && !TextFollows(first, separator);
}

}  // namespace table
