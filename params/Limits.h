#pragma once
// Brings a parameter image into the ranges and relations that the unit accepts. Silent and
// total: every byte value ends inside its range, and a second run changes nothing.
#include "params/ParamImage.h"

// Clamps the run of count bytes from first. Direction 0: each byte to [low, high]. Direction
// +1 (a rising run): byte first+i to [low + step*i, high - step*(count-1-i)], then each byte
// that is not above its predecessor becomes predecessor + step. A run reaching past the image
// is cut at its end.
void LimitParams(ParamImage& p, int direction, int first, int low, int high, int count, int step);

// Bytes first+used .. first+length-1 take the value of byte first+used-1.
void FillUnusedPoints(ParamImage& p, int first, int length, int used);

// Applies all limits and consistency rules in their fixed order. When languageIndex is given,
// an interface language other than 1 (German) and 2 (Czech) is set back to 0 (English) at the
// rule's place in the order.
void CheckParams(ParamImage& p, int* languageIndex = nullptr);
