#pragma once

#include "framework/DynamicOffers/AOfferDefinition.h"

#include <string>

/// How much an offer takes off its regular price, rounded the same wherever a badge says it.
namespace Ostrand::UI::OfferDiscount {

/// In whole percent, to the nearest: a price factor of 0.7 takes off 30.
int PercentOff(float priceFactor);
/// What its discount says, else what the price factor of its store product takes off; 0 for none.
int PercentOff(const Velmor::DynamicOffers::AOfferDefinition& offer);
/// "30% OFF".
std::string Text(int percentOff);

}
