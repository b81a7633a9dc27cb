#pragma once
// Origins and town names of the 203 blocks of the SMO-5 series.
// Source: this program's own tables of the SMO-5 blocks, whose sheets ČÚZK's SM5 layer meets
// exactly where tests/mapsheets/sheet_by_name_test.cpp compares them.
#include <array>
#include <string_view>

namespace mapsheets {

inline constexpr int Smo5BlockCount = 203;

// A block covers Y from Y0 km to Y0 km + 25 000 m and X from X0 km to X0 km + 20 000 m,
// split into 10 x 10 sheets of 2 500 m (Y) by 2 000 m (X). All origins lie on one lattice:
// Y0 a multiple of 25 km in 425..900, X0 a multiple of 20 km in 920..1220; no two blocks
// share an origin.
struct Smo5Origin {
    long double Y0; // km, westward
    long double X0; // km, southward
};

// Block k (1 to 203) sits at index k - 1. The numbering fixes the search order.
inline constexpr std::array<Smo5Origin, Smo5BlockCount> Smo5BlockTable = {{
    {875, 1000}, // 1 AŠ
    {725, 1060}, // 2 BENEŠOV
    {750, 1040}, // 3 BEROUN
    {475, 1100}, // 4 BÍLOVEC
    {575, 1140}, // 5 BLANSKO
    {775, 1100}, // 6 BLATNÁ
    {800, 1080}, // 7 BLOVICE
    {450, 1080}, // 8 BOHUMÍN
    {575, 1120}, // 9 BOSKOVICE
    {700, 1020}, // 10 BRANDÝS NAD LABEM
    {575, 1160}, // 11 BRNO
    {600, 1000}, // 12 BROUMOV
    {525, 1060}, // 13 BRUNTÁL
    {575, 1200}, // 14 BŘECLAV
    {550, 1160}, // 15 BUČOVICE
    {600, 1120}, // 16 BYSTŘICE NAD PERNŠTEJNEM
    {500, 1140}, // 17 BYSTŘICE POD HOSTÝNEM
    {875, 1040}, // 18 CTIBOŘ
    {425, 1140}, // 19 ČADCA
    {750, 1160}, // 20 ČESKÉ BUDĚJOVICE
    {700, 1180}, // 21 ČESKÉ VELENICE
    {700, 1040}, // 22 ČESKÝ BROD
    {750, 1180}, // 23 ČESKÝ KRUMLOV
    {425, 1100}, // 24 ČESKÝ TĚŠÍN
    {675, 1160}, // 25 DAČICE
    {725, 960},  // 26 DĚČÍN
    {750, 1060}, // 27 DOBŘÍŠ
    {425, 1080}, // 28 DOLNÍ MARKLOVICE
    {850, 1080}, // 29 DOMAŽLICE
    {725, 980},  // 30 DUBÁ
    {675, 940},  // 31 FRÝDLANT
    {450, 1120}, // 32 FRÝDLANT NAD OSTRAVICÍ
    {700, 920},  // 33 FUKOV
    {825, 1120}, // 34 HARTMANICE
    {650, 1100}, // 35 HAVLÍČKŮV BROD
    {650, 1060}, // 36 HEŘMANŮV MĚSTEC
    {625, 1080}, // 37 HLINSKO
    {750, 1140}, // 38 HLUBOKÁ NAD VLTAVOU
    {550, 1200}, // 39 HODONÍN
    {800, 960},  // 40 HORA SVATÉ KATEŘINY
    {500, 1080}, // 41 HORNÍ BENEŠOV
    {775, 1180}, // 42 HORNÍ PLANÁ
    {800, 1160}, // 43 HORNÍ VLTAVICE
    {650, 1020}, // 44 HOŘICE
    {775, 1060}, // 45 HOŘOVICE
    {625, 1040}, // 46 HRADEC KRÁLOVÉ
    {500, 1120}, // 47 HRANICE NA MORAVĚ
    {875, 980},  // 48 HRANICE V ČECHÁCH
    {625, 1160}, // 49 HROTOVICE
    {675, 1100}, // 50 HUMPOLEC
    {575, 1180}, // 51 HUSTOPEČE
    {875, 1020}, // 52 CHEB
    {800, 980},  // 53 CHOMUTOV
    {650, 1080}, // 54 CHOTĚBOŘ
    {475, 1180}, // 55 ILAVA
    {425, 1120}, // 56 JABLUNKOV
    {825, 980},  // 57 JÁCHYMOV
    {575, 980},  // 58 JANOVICE
    {625, 1020}, // 59 JAROMĚŘ
    {625, 1200}, // 60 JAROSLAVICE
    {550, 1020}, // 61 JAVORNÍK
    {800, 1020}, // 62 JESENICE
    {525, 1040}, // 63 JESENÍK
    {575, 1100}, // 64 JEVÍČKO
    {650, 1000}, // 65 JIČÍN
    {650, 1120}, // 66 JIHLAVA
    {500, 1040}, // 67 JINDŘICHOV
    {700, 1140}, // 68 JINDŘICHŮV HRADEC
    {700, 1120}, // 69 KAMENICE NAD LIPOU
    {825, 1000}, // 70 KARLOVY VARY
    {850, 1100}, // 71 KDYNĚ
    {750, 1020}, // 72 KLADNO
    {825, 1100}, // 73 KLATOVY
    {675, 1040}, // 74 KOLÍN
    {800, 1040}, // 75 KRÁLOVICE
    {725, 1020}, // 76 KRALUPY NAD VLTAVOU
    {850, 980},  // 77 KRASLICE
    {750, 1080}, // 78 KRÁSNÁ HORA
    {500, 1060}, // 79 KRNOV
    {525, 1140}, // 80 KROMĚŘÍŽ
    {775, 1040}, // 81 KŘIVOKLÁT
    {575, 1020}, // 82 KUNŠTÁT
    {675, 1060}, // 83 KUTNÁ HORA
    {550, 1220}, // 84 KÚTY
    {550, 1180}, // 85 KYJOV
    {675, 1080}, // 86 LEDEČ NAD SÁZAVOU
    {675, 960},  // 87 LIBEREC
    {750, 1000}, // 88 LIBOCHOVICE
    {750, 980},  // 89 LITOMĚŘICE
    {600, 1080}, // 90 LITOMYŠL
    {550, 1100}, // 91 LITOVEL
    {725, 920},  // 92 LOBENDAVA
    {775, 1000}, // 93 LOUNY
    {450, 1140}, // 94 MAKOV
    {825, 1040}, // 95 MANĚTÍN
    {850, 1020}, // 96 MARIÁNSKÉ LÁZNĚ
    {725, 1000}, // 97 MĚLNÍK
    {600, 980},  // 98 MEZIMĚSTÍ
    {600, 1200}, // 99 MIKULOV
    {750, 1100}, // 100 MILEVSKO
    {700, 980},  // 101 MIMOŇ
    {700, 1000}, // 102 MLADÁ BOLESLAV
    {575, 1080}, // 103 MORAVSKÁ TŘEBOVÁ
    {650, 1160}, // 104 MORAVSKÉ BUDĚJOVICE
    {600, 1160}, // 105 MORAVSKÝ KRUMLOV
    {575, 1220}, // 106 MORAVSKÝ SVÄTÝ JÁN
    {775, 980},  // 107 MOST
    {525, 1200}, // 108 MYJAVA
    {600, 1020}, // 109 NÁCHOD
    {625, 1140}, // 110 NÁMĚŠŤ NAD OSLAVOU
    {525, 1160}, // 111 NAPAJEDLA
    {800, 1100}, // 112 NEPOMUK
    {700, 1160}, // 113 NOVÁ BYSTŘICE
    {625, 1100}, // 114 NOVÉ MĚSTO NA MORAVĚ
    {500, 1200}, // 115 NOVÉ MESTO NAD VÁHOM
    {650, 940},  // 116 NOVÉ MĚSTO POD SMRKEM
    {700, 960},  // 117 NOVÝ BOR
    {475, 1120}, // 118 NOVÝ JIČÍN
    {675, 1020}, // 119 NYMBURK
    {500, 1100}, // 120 ODRY
    {525, 1120}, // 121 OLOMOUC
    {475, 1080}, // 122 OPAVA
    {450, 1100}, // 123 OSTRAVA
    {700, 1100}, // 124 PACOV
    {625, 1060}, // 125 PARDUBICE
    {900, 980},  // 126 PASTVINY
    {675, 1120}, // 127 PELHŘIMOV
    {750, 1120}, // 128 PÍSEK
    {800, 1180}, // 129 PLECHÝ
    {800, 1060}, // 130 PLZEŇ
    {600, 1180}, // 131 POHOŘELICE
    {725, 1200}, // 132 POHOŘÍ NA ŠUMAVĚ
    {600, 1100}, // 133 POLIČKA
    {775, 1140}, // 134 PRACHATICE
    {725, 1040}, // 135 PRAHA
    {550, 1120}, // 136 PROSTĚJOV
    {825, 1080}, // 137 PŘEŠTICE
    {775, 1080}, // 138 PŘÍBRAM
    {775, 1200}, // 139 PŘEDNÍ VÝTOŇ
    {650, 1040}, // 140 PŘELOUČ
    {850, 1060}, // 141 PŘIMDA
    {625, 960},  // 142 PTAČÍ KÁMEN
    {750, 940},  // 143 RÁJEC
    {775, 1020}, // 144 RAKOVNÍK
    {575, 1040}, // 145 ROKYTNICE V ORLICKÝCH HORÁCH
    {875, 1080}, // 146 RYBNÍK
    {600, 1040}, // 147 RYCHNOV NAD KNĚŽNOU
    {525, 1080}, // 148 RÝMAŘOV
    {725, 1080}, // 149 SEDLČANY
    {725, 1120}, // 150 SOBĚSLAV
    {675, 1000}, // 151 SOBOTKA
    {850, 1000}, // 152 SOKOLOV
    {825, 1140}, // 153 SRNÍ
    {550, 1040}, // 154 STARÉ MĚSTO POD SNĚŽNÍKEM
    {775, 1120}, // 155 STRAKONICE
    {825, 1060}, // 156 STŘÍBRO
    {475, 1060}, // 157 SUDICE
    {800, 1120}, // 158 SUŠICE
    {875, 1060}, // 159 SVATÁ KATEŘINA
    {725, 940},  // 160 ŠLUKNOV
    {575, 1000}, // 161 ŠONOV
    {525, 1100}, // 162 ŠTERNBERK
    {900, 1000}, // 163 ŠTÍTARY
    {550, 1060}, // 164 ŠUMPERK
    {725, 1100}, // 165 TÁBOR
    {850, 1040}, // 166 TACHOV
    {650, 960},  // 167 TANVALD
    {775, 960},  // 168 TEPLICE
    {600, 1140}, // 169 TIŠNOV
    {475, 1200}, // 170 TRENČÍN
    {725, 1180}, // 171 TRHOVÉ SVINY
    {625, 1000}, // 172 TRUTNOV
    {675, 980},  // 173 TURNOV
    {650, 1140}, // 174 TŘEBÍČ
    {725, 1160}, // 175 TŘEBOŇ
    {675, 1140}, // 176 TŘEŠŤ
    {525, 1180}, // 177 UHERSKÉ HRADIŠTĚ
    {500, 1180}, // 178 UHERSKÝ BROD
    {700, 1060}, // 179 UHLÍŘSKÉ JANOVICE
    {750, 960},  // 180 ÚSTÍ NAD LABEM
    {600, 1060}, // 181 ÚSTÍ NAD ORLICÍ
    {475, 1160}, // 182 VALAŠSKÉ KLOBOUKY
    {700, 940},  // 183 VARNSDORF
    {625, 1120}, // 184 VELKÉ MEZIŘÍČÍ
    {725, 1140}, // 185 VESELÍ NAD LUŽNICÍ
    {525, 1020}, // 186 VIDNAVA
    {800, 1140}, // 187 VIMPERK
    {700, 1080}, // 188 VLAŠIM
    {775, 1160}, // 189 VOLARY
    {650, 1180}, // 190 VRANOV
    {675, 1180}, // 191 VRATĚNÍN
    {650, 980},  // 192 VRCHLABÍ
    {475, 1140}, // 193 VSETÍN
    {550, 1140}, // 194 VYŠKOV
    {750, 1200}, // 195 VYŠŠÍ BROD
    {550, 1080}, // 196 ZÁBŘEH
    {850, 1120}, // 197 ZADNÍ CHALUPY
    {500, 1160}, // 198 ZLÍN
    {625, 1180}, // 199 ZNOJMO
    {625, 980},  // 200 ŽACLÉŘ
    {575, 1060}, // 201 ŽAMBERK
    {800, 1000}, // 202 ŽATEC
    {825, 1020}, // 203 ŽLUTICE
}};

inline constexpr const Smo5Origin& Smo5BlockOrigin(int block) {
    return Smo5BlockTable[block - 1];
}

// Town names of the blocks, UTF-8. The name of block k (1 to 203) sits at index k - 1; no two
// blocks share a name.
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

inline constexpr std::string_view Smo5TownName(int block) {
    return Smo5TownNames[block - 1];
}

} // namespace mapsheets
