/*
 * Gives the pitches names as consecutive integers, so that a name can be cast to the key number of
 * a note and back.
 */
#pragma once

namespace MIDI {

// MIDI pitches by name. Middle C is C_3, and the octave below C_0 is called Minor.
enum class Note_Table {
  // clang-format off
  C_Minor = 12, C_Sharp_Minor, D_Minor, D_Sharp_Minor, E_Minor, F_Minor,
  // Names without a value count up from the C of their octave, so their order matters: F_Minor is
  // 17 and B_Minor 23, right below C_0.
  F_Sharp_Minor, G_Minor, G_Sharp_Minor, A_Minor, A_Sharp_Minor, B_Minor,
  C_0 = 24, C_Sharp_0, D_0, D_Sharp_0, E_0, F_0, F_Sharp_0, G_0, G_Sharp_0, A_0, A_Sharp_0, B_0,
  C_1 = 36, C_Sharp_1, D_1, D_Sharp_1, E_1, F_1, F_Sharp_1, G_1, G_Sharp_1, A_1, A_Sharp_1, B_1,
  C_2 = 48, C_Sharp_2, D_2, D_Sharp_2, E_2, F_2, F_Sharp_2, G_2, G_Sharp_2, A_2, A_Sharp_2, B_2,
  C_3 = 60, C_Sharp_3, D_3, D_Sharp_3, E_3, F_3, F_Sharp_3, G_3, G_Sharp_3, A_3, A_Sharp_3, B_3,
  C_4 = 72, C_Sharp_4, D_4, D_Sharp_4, E_4, F_4, F_Sharp_4, G_4, G_Sharp_4, A_4, A_Sharp_4, B_4,
  C_5 = 84, C_Sharp_5, D_5, D_Sharp_5, E_5, F_5, F_Sharp_5, G_5, G_Sharp_5, A_5, A_Sharp_5, B_5,
  C_6 = 96, C_Sharp_6, D_6, D_Sharp_6, E_6, F_6, F_Sharp_6, G_6, G_Sharp_6, A_6, A_Sharp_6, B_6,
  C_7 = 108, C_Sharp_7, D_7, D_Sharp_7, E_7, F_7, F_Sharp_7, G_7, G_Sharp_7, A_7, A_Sharp_7, B_7,
  C_8 = 120, C_Sharp_8, D_8, D_Sharp_8, E_8, F_8, F_Sharp_8, G_8, G_Sharp_8, A_8, A_Sharp_8, B_8,
  // This octave stops at G_9 = 139, one below `Max`. A MIDI data byte ends at 127, which is G_8.
  C_9 = 132, C_Sharp_9, D_9, D_Sharp_9, E_9, F_9, F_Sharp_9, G_9,
  Max = 140,
  // clang-format on
};

}  // namespace MIDI
