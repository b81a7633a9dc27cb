#include "window/form/form_layout.h"

namespace trmap::form {

namespace {

using enum ControlKind;
using enum FontFace;

constexpr int Auto = AutoSize;

// clang-format off
constexpr ControlLayout Controls[] = {
    {"Bevel1",       Bevel,         "Form1",      17, 225, 346,  97, "", Default, 0, false, Black},
    {"GroupBox1",    GroupBox,      "Form1",      17,  11, 346, 201, "Parametry vstupu", Default, 11, false, Black},
    {"GroupBox3",    GroupBox,      "GroupBox1",  24,  21, 153, 169, "Formát", Default, 11, false, Black},
    {"RadioButton7", RadioButton,   "GroupBox3",  16,  23, 129,  17, "Stupně/minuty/vteřiny", Default, 11, false, Black, Checked},
    {"RadioButton6", RadioButton,   "GroupBox3",  16,  50, 113,  17, "Dekadicky", Default, 11, false, Black},
    {"RadioButton1", RadioButton,   "GroupBox3",  16,  80, 113,  17, "Soubor", Default, 11, false, Black},
    {"GroupBox2",    GroupBox,      "GroupBox1", 184,  21, 145, 169, "Systém", Default, 11, false, Black},
    {"RadioButton3", RadioButton,   "GroupBox2",  16,  24, 113,  17, "WGS84", Default, 11, false, Black, Checked},
    {"RadioButton4", RadioButton,   "GroupBox2",  16,  52, 113,  18, "S-JTSK", Default, 11, false, Black},
    {"RadioButton5", RadioButton,   "GroupBox2",  17,  80, 113,  17, "S-42", Default, 11, false, Black},
    // ETRS89 by ČÚZK's official route, with its grids.
    {"RadioButton8", RadioButton,   "GroupBox2",  16, 108, 120,  17, "ETRS89 (ČÚZK)", Default, 11, false, Black},
    // S-JTSK plane coordinates Y, X as input.
    {"RadioButton11", RadioButton,  "GroupBox2",  16, 136, 120,  17, "S-JTSK (Y, X)", Default, 11, false, Black},
    {"Label1",       Label,         "Form1",      32, 235, Auto, Auto, "Délka:", Default, 13, true, Maroon},
    {"Label2",       Label,         "Form1",     133, 228, Auto, Auto, "o", Default, 16, true, Maroon},
    {"Label9",       Label,         "Form1",     200, 227, Auto, Auto, "'", Default, 31, true, Maroon},
    {"Label11",      Label,         "Form1",     262, 228, Auto, Auto, "\"", Default, 31, true, Maroon},
    {"Label5",       Label,         "Form1",      36, 267, Auto, Auto, "Šířka:", Default, 13, true, Maroon},
    {"Label8",       Label,         "Form1",     133, 261, Auto, Auto, "o", Default, 16, true, Maroon},
    {"Label12",      Label,         "Form1",     200, 259, Auto, Auto, "'", Default, 31, true, Maroon},
    {"Label10",      Label,         "Form1",     262, 259, Auto, Auto, "\"", Default, 31, true, Maroon},
    {"Label13",      Label,         "Form1",      39, 295,  30,  17, "n.m.", Default, 13, true, Blue},
    {"Edit1",        EditField,     "Form1",      86, 234,  44,  21, "", Default, 11, true, Black},
    {"Edit2",        EditField,     "Form1",     149, 234,  45,  21, "", Default, 11, true, Black},
    {"Edit3",        EditField,     "Form1",     215, 234,  44,  21, "", Default, 11, true, Black},
    {"Edit8",        EditField,     "Form1",      86, 266,  45,  21, "", Default, 11, true, Black},
    {"Edit9",        EditField,     "Form1",     150, 266,  45,  21, "", Default, 11, true, Black},
    {"Edit10",       EditField,     "Form1",     215, 266,  45,  21, "", Default, 11, true, Black},
    // The decimal fields take the places of the two rows of degree, minute and second fields.
    {"Edit11",       EditField,     "Form1",      86, 234, 187,  21, "", Default, 11, true, Black, Hidden},
    {"Edit12",       EditField,     "Form1",      86, 266, 188,  21, "", Default, 11, true, Black, Hidden},
    {"Edit13",       EditField,     "Form1",      86, 295,  75,  21, "", Default, 11, true, Black},
    {"Button1",      Button,        "Form1",     283, 253,  75,  25, "VÝPOČET", Default, 11, true, Black},
    // Over the full height of the window, between its two halves.
    {"DrawEdge1",    DrawEdge,      "Form1",     368,  -3,   9, 348, "", Default, 0, false, Black},
    {"Bevel2",       Bevel,         "Form1",     385, 182, 347,  55, "", Default, 0, false, Black},
    {"Bevel3",       Bevel,         "Form1",     385, 242, 348,  82, "", Default, 0, false, Black},
    {"ListBox9",     ListBox,       "Form1",     385,  14, 347,  20, "", Arial, 12, true, Black, NoScrollBar},
    {"ListBox10",    ListBox,       "Form1",     385,  33, 159,  88, "", Arial, 12, true, Maroon},
    {"ListBox11",    ListBox,       "Form1",     542,  33, 190,  88, "", Arial, 12, true, Black},
    {"Panel11",      Panel,         "Form1",     385, 120, 347,  51, "", Default, 0, false, Black, Hidden},
    {"Label53",      Label,         "Panel11",    18,  16,  44,  15, "SMO - 5", Arial, 12, true, Black, Plain, {}, true, InactiveBorderGrey},
    {"ListBox12",    ListBox,       "Panel11",    89,  -1, 257,  51, "", Arial, 12, true, Purple},
    {"BitBtn2",      ColourButton,  "Form1",     392, 197,  38,  25, "--> T", Default, 11, true, Purple, Disabled, "Výstup do textového souboru"},
    {"Label3",       Label,         "Form1",     439, 191, Auto, Auto, "Y-JTSK [m]", Default, 11, true, Teal},
    {"Label4",       Label,         "Form1",     439, 217, Auto, Auto, "X-JTSK [m]", Default, 11, true, Teal},
    {"Label6",       Label,         "Form1",     409, 253, Auto, Auto, "Zeměpisná délka", Default, 11, true, Navy},
    {"Label7",       Label,         "Form1",     409, 276, Auto, Auto, "Zeměpisná šířka", Default, 11, true, Navy},
    {"Label14",      Label,         "Form1",     409, 299, Auto, Auto, "Nadmořská výška", Default, 11, true, Olive},
    {"Edit4",        ReadOnlyField, "Form1",     521, 186, 190,  21, "", Default, 11, true, Teal},
    {"Edit5",        ReadOnlyField, "Form1",     521, 212, 190,  21, "", Default, 11, true, Teal},
    {"Edit6",        ReadOnlyField, "Form1",     521, 248, 191,  21, "", Default, 11, true, Black},
    {"Edit7",        ReadOnlyField, "Form1",     521, 272, 191,  21, "", Default, 11, true, Black},
    {"Edit14",       ReadOnlyField, "Form1",     521, 296, 191,  21, "", Default, 11, true, Black},
    // With "Soubor", over the entry of one point up to the compute button: the input file and
    // the progress of its conversion.
    {"Panel12",      Panel,         "Form1",      17, 225, 262,  97, "", Default, 0, false, Black, Hidden},
    {"Label15",      Label,         "Panel12",    14,  10, Auto, Auto, "Vstupní soubor:", Default, 11, true, Maroon},
    {"Edit15",       ReadOnlyField, "Panel12",    14,  28, 212,  21, "", Default, 11, false, Black},
    {"Button2",      Button,        "Panel12",   229,  28,  23,  21, "…", Default, 11, true, Black, Plain, "Vybrat vstupní soubor"},
    {"ProgressBar1", ProgressBar,   "Panel12",    14,  62, 238,  17, "", Default, 0, false, Black, Hidden},

    // Below the window as it was, from y 345 on.
    // With "S-JTSK (Y, X)", over the two rows of angles: Y and X in metres, the fields where the
    // decimal angles stand.
    {"Panel13",      Panel,         "Form1",      17, 225, 262,  68, "", Default, 0, false, Black, Hidden},
    {"Label16",      Label,         "Panel13",    15,  10, Auto, Auto, "Y [m]", Default, 13, true, Maroon},
    {"Label17",      Label,         "Panel13",    15,  42, Auto, Auto, "X [m]", Default, 13, true, Maroon},
    {"Edit19",       EditField,     "Panel13",    69,   9, 187,  21, "", Default, 11, true, Black},
    {"Edit20",       EditField,     "Panel13",    69,  41, 188,  21, "", Default, 11, true, Black},
    // Which map series the lists show: the ZM series of the sheet search, or the current ones.
    {"GroupBox4",    GroupBox,      "Form1",      17, 350, 346,  36, "Mapové listy", Default, 11, false, Black},
    {"RadioButton9", RadioButton,   "GroupBox4",  16,  14,  90,  17, "ZM", Default, 11, false, Black, Checked},
    {"RadioButton10", RadioButton,  "GroupBox4", 120,  14,  90,  17, "ZTM", Default, 11, false, Black},
    // A point from the clipboard's text, and the point shown to it.
    {"Button3",      Button,        "Form1",      17, 394,  75,  25, "Vložit", Default, 11, true, Black, Plain, "Vložit bod ze schránky (Ctrl+V)"},
    {"Button4",      Button,        "Form1",      98, 394,  75,  25, "Kopírovat", Default, 11, true, Black, Plain, "Kopírovat zobrazený bod do schránky (Ctrl+C)"},
    // The ETRS89 position of the official way back (S-JTSK Y, X input), or as typed (ETRS89).
    {"Label18",      Label,         "Form1",     409, 354, Auto, Auto, "ETRS89 délka", Default, 11, true, Navy},
    {"Label19",      Label,         "Form1",     409, 378, Auto, Auto, "ETRS89 šířka", Default, 11, true, Navy},
    {"Label20",      Label,         "Form1",     409, 402, Auto, Auto, "ETRS89 výška", Default, 11, true, Olive},
    {"Edit16",       ReadOnlyField, "Form1",     521, 350, 191,  21, "", Default, 11, true, Black},
    {"Edit17",       ReadOnlyField, "Form1",     521, 374, 191,  21, "", Default, 11, true, Black},
    {"Edit18",       ReadOnlyField, "Form1",     521, 398, 191,  21, "", Default, 11, true, Black},
    // The route the point shown took, and what it is worth.
    {"Label21",      Label,         "Form1",      17, 430, 716,  17, "", Default, 11, false, Black, Plain, "Oficiální S-JTSK ČÚZK dá systém „ETRS89 (ČÚZK)“ (souřadnice GNSS v ETRS89);\n„S-JTSK (Y, X)“ převádí touž cestou zpět do ETRS89."},
    // A map sheet by its name or code: its corners.
    {"GroupBox5",    GroupBox,      "Form1",      17, 452, 716, 160, "Mapový list podle označení", Default, 11, false, Black},
    {"Label22",      Label,         "GroupBox5",  14,  24, Auto, Auto, "List:", Default, 13, true, Maroon},
    {"Edit21",       EditField,     "GroupBox5",  60,  22, 190,  21, "", Default, 11, true, Black},
    {"ListBox13",    ListBox,       "GroupBox5",  14,  50, 688,  98, "", Arial, 12, true, Black},
    // --- The picture of the point on its sheet, right of the lists.
    {"PaintBox1",    PaintBox,      "Form1",     745,   5, 430, 610, "", Default, 0, false, Black},
    // --- end of the picture.
};

constexpr std::string_view Tabs[] = {
    "Edit1", "Edit2", "Edit3", "Edit8", "Edit9", "Edit10",
    "Edit19", "Edit20",
    "Edit15", "Button2",
    "ListBox9",
    "Button1",
    "ListBox10", "ListBox11", "ListBox12",
    "Edit4", "Edit5", "Edit6", "Edit7",
    "BitBtn2",
    "RadioButton7", "RadioButton6", "RadioButton1", "RadioButton3", "RadioButton4", "RadioButton5",
    "RadioButton8", "RadioButton11", "RadioButton9", "RadioButton10",
    "Edit11", "Edit12", "Edit13", "Edit14",
    "Button3", "Button4", "Edit16", "Edit17", "Edit18", "Edit21", "ListBox13",
};
// clang-format on

} // namespace

std::span<const ControlLayout> FormControls() {
    return Controls;
}

std::span<const std::string_view> TabOrder() {
    return Tabs;
}

} // namespace trmap::form
