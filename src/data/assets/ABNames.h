/*
 * Keeps the bundle names in one list, LK_AB_NAMES, and expands it twice: into the members of
 * ABNames and into the table that ToString() reads. Since both come from the same list in the same
 * order, a member's value is also its index in the table. A bundle is added or removed in the list
 * alone, and the macro is undefined at the end so that it doesn't leak into files that include
 * this one.
 */
#pragma once

#include <string>

// clang-format off
#define LK_AB_NAMES(X) \
    X(a2_046) X(a2_060) X(alert) X(altar) X(bandage) X(bangdoor) X(bats) X(beat) X(beat2) X(bell) X(bgm) X(bgm0) \
    X(bgm1) X(bgm2) X(bgm3) X(bgm4) X(bgm_end) X(biggong) X(bike) X(block) X(blood) X(blow) X(bo) X(book) \
    X(brandish) X(broadcast) X(broken) X(broken2) X(c0street) X(calculation) X(catapult) X(check) X(chess) \
    X(chuanglian) X(click) X(close) X(close2) X(closedoor) X(codeondrawer) X(coffin) X(computeron) X(current) \
    X(curtain) X(dida) X(dig) X(ding) X(dingfail) X(dishbroken) X(dizzy) X(dong) X(doorclose) X(dooropen) X(drop) \
    X(du) X(earthquake) X(electric) X(electronicwatch) X(elevator) X(error) X(exude) X(fail) X(fall) X(fan) \
    X(faucet) X(finish) X(fire) X(flip) X(floordoor) X(flowerpot) X(flush) X(font) X(footstep) X(footstep2) X(fu) \
    X(gamemgr) X(gear) X(gearstop) X(givemoney) X(glassbreaking) X(glowworm) X(grind) X(harp) X(home) X(iron) \
    X(irondoorcode) X(irongatemove) X(kata) X(key) X(keyopendoor) X(kick) X(kickdoor) X(kicksuanpan) X(knock) \
    X(knock2) X(knockdoor) X(ladder) X(ladle) X(lamachanting) X(leaking) X(lift) X(light) X(lighter) X(lightshine) \
    X(lowpower) X(luo) X(m0_bagitem) X(m0_tip) X(m0room) X(m1_401bedroom) X(m1_401livingroom) X(m1_402livingroom) \
    X(m1_404bedroom) X(m1_404diningroom) X(m1_404livingroom) X(m1_apartmentexternal) X(m1_apartmentinterior) \
    X(m1_bagitem) X(m1_tip) X(m1passage4_1) X(m1passage4_2) X(m2_bagitem) X(m2_tip) X(m2bathhouse) X(m2dooryard) \
    X(m2lollipopshop) X(m2lollipopshopinside) X(m2passage4a) X(m2passage4b) X(m3_303bedroom) X(m3_303pharmacyroom) \
    X(m3_bagitem) X(m3_bathroom) X(m3_ladiesroom) X(m3_ladiesroomdreamanim) X(m3_ladiesroomladderanim) \
    X(m3_ladiesroomoutanim) X(m3_preparationroom) X(m3_storageroom) X(m3_tip) X(m3_viewingroom) X(m3passage3_1) \
    X(m4_bagitem) X(m4_mortuary) X(m4_tip) X(m4_viewingroom) X(m4altar) X(m4gameover) X(m4muyizhou) X(m4rooftop) \
    X(m4rooftopfalldownanim) X(m4rooftopjumpanim) X(m4rooftopkickdooranim) X(m4rooftoprunanim) X(m4room1) \
    X(m4staircase) X(m4staircaseattack) X(m4suli) X(m4404bauctionsilvercoin) X(m4404bedroom) X(m4404bshadowvision) \
    X(mano) X(match) X(medicine) X(message) X(metal) X(monster) X(mousebutton) X(move) X(musicbox) X(nail) X(open) \
    X(openbox) X(openbox2) X(openbox3) X(opendoor2) X(opendrawer) X(openirondoor) X(ovenstop) X(pant) X(paper) \
    X(phone) X(pickup) X(pour) X(pourwater) X(poweron) X(prefabs) X(printer) X(pry) X(pu) X(put) X(quadranglegame) \
    X(radiowave) X(rain) X(rain2) X(redghost) X(redghostready) X(restsuanpan) X(rice) X(ring) X(roletextures) \
    X(rope) X(rub) X(run) X(runs) X(s_lock) X(s_switch) X(scare) X(scare2) X(scare3) X(scissors) X(screaming) \
    X(screw) X(screwdriver) X(sewingmachine) X(shakephone) X(sharpening) X(sick) X(smagong) X(spookylullabies) \
    X(spridermove) X(spring) X(starhome) X(step) X(stone) X(stool) X(strike) X(swingdoor) X(swtich) X(tapes) X(tear) \
    X(tear2) X(tellingtime) X(textures) X(touchbutton) X(train) X(trainwhistle) X(turn) X(unlocking) X(unlockpanel) \
    X(video) X(videobgm) X(videoghost) X(walk) X(wicket) X(win) X(window) X(windowclose) X(wooddoor) X(writebgm) \
    X(wrong) X(zipper)
// clang-format on

namespace lk {

// The bundles of the build. A member's name is its bundle's.
enum class ABNames {
// X(alert) becomes "alert," here, so a name must be a valid identifier, not a keyword, and may
// stand in the list only once.
#define LK_AB_MEMBER(name) name,
    // Values count up from 0: a2_046 is 0, a2_060 is 1 and alert is 2. A name put in the middle
    // raises the value of all that follow, so a number saved from an earlier list would then mean
    // another bundle.
    LK_AB_NAMES(LK_AB_MEMBER)
#undef LK_AB_MEMBER
};

// Gives the text that the loading calls take, such as "bgm0" for ABNames::bgm0. The list is in
// lower case, the form into which Asset turns bundle names before its loader sees them.
inline std::string ToString(ABNames bundle)
{
// The # turns the same name into a string literal, so X(alert) becomes "alert" in quotes.
#define LK_AB_TEXT(name) #name,
    static constexpr const char* kNames[]{LK_AB_NAMES(LK_AB_TEXT)};
#undef LK_AB_TEXT
    // The index isn't checked, so the value must be a real member of ABNames and not a number cast
    // to it.
    return kNames[static_cast<int>(bundle)];
}

} // namespace lk

#undef LK_AB_NAMES
