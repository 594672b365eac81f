#pragma once

#include <QString>

/// The numbers that the statistics replies send as texts. One that is missing or is not a number counts as 0, so that
/// a page shows the rest of its figures.
namespace ReadNumber {

float Decimal(const QString& text);
/// A whole number; a decimal one is cut to its whole part.
int Integer(const QString& text);

} // namespace ReadNumber
