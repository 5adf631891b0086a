#pragma once

#include "core/ToolkitKeys.h"

#include <array>
#include <string>
#include <vector>

namespace datagen {

class FileStore;

// Every sound of the data set: synthesised effects, the music loop and spoken phrases.
struct SoundSet {
    SoundKeys click;          // buttons
    SoundKeys softClick;      // selection buttons, coins
    SoundKeys whoosh;         // bars sliding in and out
    SoundKeys cardDeal;
    SoundKeys cardFlip;
    SoundKeys chipToss;       // a chip put on a bet
    std::vector<SoundKeys> chipClacks;
    SoundKeys coinDrop;
    SoundKeys coinPayout;
    SoundKeys winSmall;
    SoundKeys winBig;
    SoundKeys lose;
    SoundKeys notify;
    SoundKeys lobbyMusic;
    SoundKeys tableMusic;

    // Spoken by the announcer.
    std::array<SoundKeys, 21> numbers;  // "one" to "twenty-one"
    SoundKeys placeYourBets;
    SoundKeys playerWins;
    SoundKeys dealerWins;
    SoundKeys push;
    SoundKeys blackjack;
    SoundKeys dealerBlackjack;
    SoundKeys dealerBusts;
    SoundKeys bust;
    SoundKeys insurance;
    SoundKeys checkingForBlackjack;
    SoundKeys luckySeven;
    SoundKeys twoSevens;
    SoundKeys threeSevens;
    SoundKeys superSevensWin;

    static SoundSet make(FileStore& files);
};

}  // namespace datagen
