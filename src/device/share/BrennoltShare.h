#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>

/// Hands texts, links and pictures to the system's share sheet. Nothing is reported back.
namespace BrennoltShare {

void ShareText(const QString& text);
/// Writes the picture to the shared picture file, then shares that. A failed write throws.
void ShareImage(const QByteArray& picture);
/// Downloads the picture and shares it; an address that gives none shares nothing.
void ShareImage(const QString& url);
/// Shares the address alone: the text is not passed on.
void ShareURLWithText(const QString& text, const QString& url);

/// The file of a picture shared at that time: one for each minute and second of the hour, overwritten.
QString SharedPicturePath(const QTime& time);

} // namespace BrennoltShare
