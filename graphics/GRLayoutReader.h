// The readers of static page graphics.
//
// Layout files (file kind "FILE_FLG", ".flg") describe the fixed drawings of
// the pages, one command a line: shapes, labels and texts, nested groups,
// flows and tables, named templates and copies of them, shifts of the
// coordinate origin, and drawing properties. An element may be named (a
// colon and the name before the command); it is then tagged under the name,
// or under "prefix.name" when the caller gives a prefix.
//
//   line PROP x y x y ...            an open polyline
//   polygon PROP x y x y ...         a closed, filled polygon
//   rectangle PROP x0 y0 x1 y1       also roundedrect and oval
//   label PROP FONT x0 y0 x1 y1 KEY  a label rectangle with a text
//   property FASHION STATE NAME PEN BRUSH TEXTPEN
//   create_ling TEXT                 the text of the open template's name
//   use_ling x y KEY                 a text in the font "NORMAL"
//   begin_origo dx dy / end_origo
//   begin_group x y / end_group
//   begin_flow x y width / end_flow
//   begin_table x y columns / end_table
//   begin_named NAME / end_named     a template, kept by name
//   use_named NAME x y [width]       a copy of a template
//
// Keywords are lower case; a line whose first word begins with "#" is a
// comment; words after a command's arguments are ignored. Numbers are
// rounded to the nearest integer, halves upward. The origin is added to the
// points of shapes, labels and texts, not to the places of groups.
//
// Faults of a file are reported on standard output ("Error reading file
// <path> at line <n>", lines counted from 0, then the message) and with a
// warning record naming the file, the line and the fault (never a FATAL
// one), and reading goes on with the next line: also a template begun
// inside another, a use of a template that does not exist, and an end
// without its begin. A command whose
// line ends before its arguments, or with a number that is no number or lies
// beyond a million units, makes nothing ("Missing or bad argument"); a line
// or polygon keeps the points read before. An end keyword without its begin
// is reported and ignored, and groups still open at the end of the file are
// closed with one report, so the caller's group always receives the file.
// A template is never placed within itself.
//
// CAD listings (file kind "FILE_ACD", ".txt") give straight lines only: each
// LINE entity becomes a two-point polyline, its points taken as they stand.
//
// Both readers take a base name: the file kind adds directory and
// extension, and a name holding path separators is mapped to a file of the
// kind's own directory. Readings run one at a time on the event thread.
#pragma once

class GRGroup;

// Reads the layout file into the group, normalises the group and answers it;
// null, with nothing read, when the file cannot be read or is empty. Only a
// name that is no regular file (a named pipe, a directory) or a damaged file
// is told (BVFil::readAll); a missing file is not.
GRGroup* grParseIntoGRGroup(GRGroup* group, const char* fileName, const char* prefix);

// Adds a polyline for every LINE entity of the CAD listing to the group,
// normalises the group and answers it (also when the file cannot be read).
GRGroup* grParseIntoGRGroup_ACAD(GRGroup* group, const char* fileName);
