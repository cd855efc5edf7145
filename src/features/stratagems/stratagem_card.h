#pragma once

namespace tripod {

class Widget;
class cMice;

/// `lbl_type`: the energy that the stratagem costs and the rounds that it cools down.
void showCosts(Widget& card, const cMice& stratagem);

}  // namespace tripod
