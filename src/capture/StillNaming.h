#pragma once

#include "capture/StillOrigin.h"

#include <QString>
#include <QStringList>

namespace vidora {

// The longest name, in UTF-8 bytes with its extension, that a still's name template gives.
inline constexpr qsizetype kMaxStillNameBytes = 200;

// The fields of a name template, each in braces (letter case does not matter); any other text,
// an unknown field included, stays as it is written:
//   {label}     the disc's label ("DVD" when it has none)
//   {title}     the title's number, two digits at least (01)
//   {chapter}   the chapter's number, two digits at least (03)
//   {timecode}  the frame's time in its title: 00-41-07.360 (the engine's clock of the title,
//               which on a disc follows the picture within about a second)
//   {date}      the day of the capture: 2026-12-13
//   {time}      the time of day of the capture: 17-06-38
//   {counter}   the lowest number from 001 that makes the name new
// The template's text with the fields of `origin`, `counter` standing for {counter}; not yet a
// safe file name.
QString expandNameTemplate(const QString& nameTemplate, const StillOrigin& origin, int counter);

// `stem` made a name every common file system takes with ".<extension>" after it: no control
// characters and none of < > : " / \ | ? * (each becomes "_"), no blanks or dots at either end,
// no device name (CON, NUL, COM1...) in front of its first dot (a "_" goes before it), at most
// `maxBytes` UTF-8 bytes (cut between characters), never empty ("IMG" in its place).
QString safeFileStem(const QString& stem, qsizetype maxBytes);

// The name of a still from `nameTemplate` among `existingNames` (every entry of the folder):
// the expanded, safe template + "." + extension, at most kMaxStillNameBytes, and none of the
// existing names, compared without regard to case. A taken name gets the next {counter}, or,
// for a template without one, "_2", "_3"... before its extension.
QString templateStillName(const QString& nameTemplate, const StillOrigin& origin,
                          const QString& extension, const QStringList& existingNames);

}  // namespace vidora
