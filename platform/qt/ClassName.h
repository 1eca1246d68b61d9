#pragma once
// The class name of a widget or other object as the print code compares it: "Label",
// "ScrollBar", "UpDown".
class QObject;

// The class name from the object's meta-object, without namespace and without its leading 'T'
// or 'Q' ("TLabel" and "QLabel" both give "Label"). A few Qt classes whose names differ from the
// names the program uses for the same kind of control are mapped ("QLineEdit" gives "Edit").
// The text lives in a static buffer that the next call overwrites; at most 8,190 characters.
// NULL gives "". GUI thread only.
const char* ClassNameOf(const QObject* object);
