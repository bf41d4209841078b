#pragma once

#include "framework/DynamicOffers/AOfferDefinition.h"

#include <string>

/// A price cut, which every offer stores one way: as its price factor, the price it sells at over its regular one
/// (0.3 takes off 70%). Every badge says it in the same words.
namespace Ostrand::Offers::OfferDiscount {

/// In whole percent, to the nearest: a price factor of 0.7 takes off 30.
int PercentOff(float priceFactor);
/// What its discount says, else its store product's; 1 for none.
float PriceFactor(const Velmor::DynamicOffers::AOfferDefinition& offer);
/// "30% OFF".
std::string Text(int percentOff);
/// The badge of a price factor: 0.3 is "70% OFF".
std::string BadgeText(float priceFactor);
/// Empty for a price factor above 0 and at most 1, else what is wrong with it, such as a cut written in percent.
std::string OutOfRange(float priceFactor);

}
