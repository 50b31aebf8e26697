/*
 * Defines the enumerations shared by the ad and analytics classes, which Name() turns into text at
 * run time. Order matters too: Corvanta_AppsFlyer compares AdFormats by position and sends its
 * extra event only for those after MedRect.
 */
#pragma once

#include <boost/describe/enum.hpp>

// The names of these enumerators travel: as groups of the placement configuration, event names and event parameters.
namespace Velmor::Tarrowind::Ads {

// Default has the value 0, so a placement property in CorvantaState holds it until the first
// request sets another.
BOOST_DEFINE_ENUM_CLASS(Placeholders, Default, Menu, Selection, Selection1, Selection2, LevelComplete, LevelFailed,
                        GamePlay, GamePlay1, AdBreak, Revive, Reward, SkipLevel, Shop)

BOOST_DEFINE_ENUM_CLASS(AdStatus, AdRequest, AdClick, AdPaid, AdFailedToShow)

BOOST_DEFINE_ENUM_CLASS(AdFormats, Banner, MedRect, OpenAd, Interestitial, RewardedVideo, RewardedInterestitial)

BOOST_DEFINE_ENUM_CLASS(LevelStatus, LevelStart, LevelFailed, LevelComplete, LevelSkip)

BOOST_DEFINE_ENUM_CLASS(LevelType, Classic, Boss, Multiplayer, Challenge, MetaGame, Puzzle, Mode1, Mode2, Mode3)

BOOST_DEFINE_ENUM_CLASS(LevelFailReason, NotApplicable, OutOfTime, OutOfMoves, Collided, OutOfHealth)

BOOST_DEFINE_ENUM_CLASS(PowerUpNames, PowerUp1, PowerUp2, PowerUp3, PowerUp4, PowerUp5, PowerUp6, PowerUp7, PowerUp8,
                        PowerUp9, PowerUp10)

} // namespace Velmor::Tarrowind::Ads
