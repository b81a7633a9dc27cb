/*
 * Supplies the town name that opens each SMO-5 sheet name, looked up by block number in a
 * compile-time table. Position is the only link between number and name, so the entries must keep
 * the block order: an inserted or moved line renames the blocks after it. The order is close to
 * the Czech alphabet, with CH after H (HUSTOPEČE 51, CHEB 52), but not strict: PŘEDNÍ VÝTOŇ 139
 * follows PŘÍBRAM 138, so it suits neither re-sorting nor a binary search. A surplus entry fails
 * to compile, while a missing one would leave an empty name at the end.
 */
#pragma once
// Town names of the 203 blocks of the SMO-5 series, UTF-8.
#include "mapsheets/smo5_block_table.h"

#include <array>
#include <string_view>

namespace mapsheets {

// The name of block k (1 to 203) sits at index k - 1; no two blocks share a name.
inline constexpr std::array<std::string_view, Smo5BlockCount> Smo5TownNames = {
    "AŠ",                           // 1
    "BENEŠOV",                      // 2
    "BEROUN",                       // 3
    "BÍLOVEC",                      // 4
    "BLANSKO",                      // 5
    "BLATNÁ",                       // 6
    "BLOVICE",                      // 7
    "BOHUMÍN",                      // 8
    "BOSKOVICE",                    // 9
    "BRANDÝS NAD LABEM",            // 10
    "BRNO",                         // 11
    "BROUMOV",                      // 12
    "BRUNTÁL",                      // 13
    "BŘECLAV",                      // 14
    "BUČOVICE",                     // 15
    "BYSTŘICE NAD PERNŠTEJNEM",     // 16
    "BYSTŘICE POD HOSTÝNEM",        // 17
    "CTIBOŘ",                       // 18
    "ČADCA",                        // 19
    "ČESKÉ BUDĚJOVICE",             // 20
    "ČESKÉ VELENICE",               // 21
    "ČESKÝ BROD",                   // 22
    "ČESKÝ KRUMLOV",                // 23
    "ČESKÝ TĚŠÍN",                  // 24
    "DAČICE",                       // 25
    "DĚČÍN",                        // 26
    "DOBŘÍŠ",                       // 27
    "DOLNÍ MARKLOVICE",             // 28
    "DOMAŽLICE",                    // 29
    "DUBÁ",                         // 30
    "FRÝDLANT",                     // 31
    "FRÝDLANT NAD OSTRAVICÍ",       // 32
    "FUKOV",                        // 33
    "HARTMANICE",                   // 34
    "HAVLÍČKŮV BROD",               // 35
    "HEŘMANŮV MĚSTEC",              // 36
    "HLINSKO",                      // 37
    "HLUBOKÁ NAD VLTAVOU",          // 38
    "HODONÍN",                      // 39
    "HORA SVATÉ KATEŘINY",          // 40
    "HORNÍ BENEŠOV",                // 41
    "HORNÍ PLANÁ",                  // 42
    "HORNÍ VLTAVICE",               // 43
    "HOŘICE",                       // 44
    "HOŘOVICE",                     // 45
    "HRADEC KRÁLOVÉ",               // 46
    "HRANICE NA MORAVĚ",            // 47
    "HRANICE V ČECHÁCH",            // 48
    "HROTOVICE",                    // 49
    "HUMPOLEC",                     // 50
    "HUSTOPEČE",                    // 51
    "CHEB",                         // 52
    "CHOMUTOV",                     // 53
    "CHOTĚBOŘ",                     // 54
    "ILAVA",                        // 55
    "JABLUNKOV",                    // 56
    "JÁCHYMOV",                     // 57
    "JANOVICE",                     // 58
    "JAROMĚŘ",                      // 59
    "JAROSLAVICE",                  // 60
    "JAVORNÍK",                     // 61
    "JESENICE",                     // 62
    "JESENÍK",                      // 63
    "JEVÍČKO",                      // 64
    "JIČÍN",                        // 65
    "JIHLAVA",                      // 66
    "JINDŘICHOV",                   // 67
    "JINDŘICHŮV HRADEC",            // 68
    "KAMENICE NAD LIPOU",           // 69
    "KARLOVY VARY",                 // 70
    "KDYNĚ",                        // 71
    "KLADNO",                       // 72
    "KLATOVY",                      // 73
    "KOLÍN",                        // 74
    "KRÁLOVICE",                    // 75
    "KRALUPY NAD VLTAVOU",          // 76
    "KRASLICE",                     // 77
    "KRÁSNÁ HORA",                  // 78
    "KRNOV",                        // 79
    "KROMĚŘÍŽ",                     // 80
    "KŘIVOKLÁT",                    // 81
    "KUNŠTÁT",                      // 82
    "KUTNÁ HORA",                   // 83
    "KÚTY",                         // 84
    "KYJOV",                        // 85
    "LEDEČ NAD SÁZAVOU",            // 86
    "LIBEREC",                      // 87
    "LIBOCHOVICE",                  // 88
    "LITOMĚŘICE",                   // 89
    "LITOMYŠL",                     // 90
    "LITOVEL",                      // 91
    "LOBENDAVA",                    // 92
    "LOUNY",                        // 93
    "MAKOV",                        // 94
    "MANĚTÍN",                      // 95
    "MARIÁNSKÉ LÁZNĚ",              // 96
    "MĚLNÍK",                       // 97
    "MEZIMĚSTÍ",                    // 98
    "MIKULOV",                      // 99
    "MILEVSKO",                     // 100
    "MIMOŇ",                        // 101
    "MLADÁ BOLESLAV",               // 102
    "MORAVSKÁ TŘEBOVÁ",             // 103
    "MORAVSKÉ BUDĚJOVICE",          // 104
    "MORAVSKÝ KRUMLOV",             // 105
    "MORAVSKÝ SVÄTÝ JÁN",           // 106
    "MOST",                         // 107
    "MYJAVA",                       // 108
    "NÁCHOD",                       // 109
    "NÁMĚŠŤ NAD OSLAVOU",           // 110
    "NAPAJEDLA",                    // 111
    "NEPOMUK",                      // 112
    "NOVÁ BYSTŘICE",                // 113
    "NOVÉ MĚSTO NA MORAVĚ",         // 114
    "NOVÉ MESTO NAD VÁHOM",         // 115
    "NOVÉ MĚSTO POD SMRKEM",        // 116
    "NOVÝ BOR",                     // 117
    "NOVÝ JIČÍN",                   // 118
    "NYMBURK",                      // 119
    "ODRY",                         // 120
    "OLOMOUC",                      // 121
    "OPAVA",                        // 122
    "OSTRAVA",                      // 123
    "PACOV",                        // 124
    "PARDUBICE",                    // 125
    "PASTVINY",                     // 126
    "PELHŘIMOV",                    // 127
    "PÍSEK",                        // 128
    "PLECHÝ",                       // 129
    "PLZEŇ",                        // 130
    "POHOŘELICE",                   // 131
    "POHOŘÍ NA ŠUMAVĚ",             // 132
    "POLIČKA",                      // 133
    "PRACHATICE",                   // 134
    "PRAHA",                        // 135
    "PROSTĚJOV",                    // 136
    "PŘEŠTICE",                     // 137
    "PŘÍBRAM",                      // 138
    "PŘEDNÍ VÝTOŇ",                 // 139
    "PŘELOUČ",                      // 140
    "PŘIMDA",                       // 141
    "PTAČÍ KÁMEN",                  // 142
    "RÁJEC",                        // 143
    "RAKOVNÍK",                     // 144
    "ROKYTNICE V ORLICKÝCH HORÁCH", // 145
    "RYBNÍK",                       // 146
    "RYCHNOV NAD KNĚŽNOU",          // 147
    "RÝMAŘOV",                      // 148
    "SEDLČANY",                     // 149
    "SOBĚSLAV",                     // 150
    "SOBOTKA",                      // 151
    "SOKOLOV",                      // 152
    "SRNÍ",                         // 153
    "STARÉ MĚSTO POD SNĚŽNÍKEM",    // 154
    "STRAKONICE",                   // 155
    "STŘÍBRO",                      // 156
    "SUDICE",                       // 157
    "SUŠICE",                       // 158
    "SVATÁ KATEŘINA",               // 159
    "ŠLUKNOV",                      // 160
    "ŠONOV",                        // 161
    "ŠTERNBERK",                    // 162
    "ŠTÍTARY",                      // 163
    "ŠUMPERK",                      // 164
    "TÁBOR",                        // 165
    "TACHOV",                       // 166
    "TANVALD",                      // 167
    "TEPLICE",                      // 168
    "TIŠNOV",                       // 169
    "TRENČÍN",                      // 170
    "TRHOVÉ SVINY",                 // 171
    "TRUTNOV",                      // 172
    "TURNOV",                       // 173
    "TŘEBÍČ",                       // 174
    "TŘEBOŇ",                       // 175
    "TŘEŠŤ",                        // 176
    "UHERSKÉ HRADIŠTĚ",             // 177
    "UHERSKÝ BROD",                 // 178
    "UHLÍŘSKÉ JANOVICE",            // 179
    "ÚSTÍ NAD LABEM",               // 180
    "ÚSTÍ NAD ORLICÍ",              // 181
    "VALAŠSKÉ KLOBOUKY",            // 182
    "VARNSDORF",                    // 183
    "VELKÉ MEZIŘÍČÍ",               // 184
    "VESELÍ NAD LUŽNICÍ",           // 185
    "VIDNAVA",                      // 186
    "VIMPERK",                      // 187
    "VLAŠIM",                       // 188
    "VOLARY",                       // 189
    "VRANOV",                       // 190
    "VRATĚNÍN",                     // 191
    "VRCHLABÍ",                     // 192
    "VSETÍN",                       // 193
    "VYŠKOV",                       // 194
    "VYŠŠÍ BROD",                   // 195
    "ZÁBŘEH",                       // 196
    "ZADNÍ CHALUPY",                // 197
    "ZLÍN",                         // 198
    "ZNOJMO",                       // 199
    "ŽACLÉŘ",                       // 200
    "ŽAMBERK",                      // 201
    "ŽATEC",                        // 202
    "ŽLUTICE",                      // 203
};

// Takes a block number from 1 to Smo5BlockCount, the same numbering as Smo5Sheet::Block. Sheets
// obtained from Smo5SheetAtCell meet this, since it returns no sheet for a cell whose grid value
// is 0. The returned view points into a string literal, so it stays valid for the whole run and
// the caller owns nothing. Its size counts bytes, not letters: in UTF-8 "AŠ" has two letters but
// three bytes, which matters to code that pads or cuts names.
inline constexpr std::string_view Smo5TownName(int block) {
    // The table starts at index 0 and the blocks at 1, hence the - 1: block 1 reads index 0, "AŠ",
    // block 135 reads index 134, "PRAHA", and block 203 reads the last index, 202, "ŽLUTICE". The
    // array's [] is not required to check its index, so the range of the block number is the
    // caller's duty. Block 0 would give -1, which turns into a huge unsigned index; in a constant
    // expression such a call does not compile.
    return Smo5TownNames[block - 1];
}

} // namespace mapsheets
