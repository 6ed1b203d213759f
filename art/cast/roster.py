"""The thirty runners and their outfits, the default one first. Colours: top, trim, legs, shoes, hat, band, kit."""

from cast import hair, hats, props, shirts
from cast.look import Face, Look, Outfit

FAIR, PEACH, TAN, OLIVE, BROWN, DEEP = "#FFDCC2", "#FCC9A0", "#E8AC7A", "#D39A66", "#B27548", "#8A5638"
BLACK, COCOA, CHESTNUT, COPPER, BLOND, SILVER = "#3A3048", "#5C3A2C", "#8F5330", "#E8702E", "#F7CF62", "#DDE2EE"

RUNNERS = {
    # Pip, who paints the harbour wall
    "runner00": Look(PEACH, COPPER, hair.tousled, Face("green", marks="freckles"), "hood shorts", (props.rucksack,), (
        Outfit("FFC42E 1F5F8F 28497A F0503C 5A4038 FFF0CF 1FB0B8", shirts.jacket, hats.goggles),
        Outfit("38456B AFA692 232B45 E9E4D6 2C3656 AFA692 6B7598", shirts.tracksuit, hats.beanie),
        Outfit("F5CE00 E8321C 2FA8A0 E8321C E8321C F5CE00 3F8FE0", shirts.stripes, hats.propeller_cap))),
    # Marlo, the beachcomber
    "runner01": Look(TAN, COCOA, hair.braids, Face("hazel", "lashes", "fine"), "tee shorts", (props.satchel,), (
        Outfit("FFF7E6 1F8A9E F2A63B 1F8A9E E5484D FFF7E6 C9763B", shirts.stripes, hats.sun_hat),
        Outfit("DDC185 919102 6F7424 7A4A30 C7A765 5E6420 7C8238", shirts.uniform, hats.scout_hat),
        Outfit("973BBC F7345F 33245C F7345F 973BBC F7345F 3BE0D8", shirts.star, hats.visor))),
    # Dex, never without his stereo
    "runner02": Look(DEEP, BLACK, hair.twists, Face("brown", "keen", "bold", "beam"), "", (props.stereo,), (
        Outfit("FF7A3D 2B3A8F 2B3A8F FFF7E6 FFF7E6 FF7A3D 1FB0B8", shirts.tracksuit, hats.headphones),
        Outfit("8E1D14 ECD4BA 72150D ECD4BA ECD4BA 8E1D14 E07A28", shirts.jersey, hats.sweatband),
        Outfit("66A300 B1EA00 F3F0DC 578D00 578D00 B1EA00 4A4F5E", shirts.waistcoat, hats.flat_cap))),
    # Wren, the busker
    "runner03": Look(FAIR, "#B8456B", hair.ponytail, Face("grey", "lashes", "fine", "smirk"), "boots", (props.guitar,),
                     (
        Outfit("4FA88B 7A3558 3B4670 9A5A34 FFD75E FFF7E6 F0AE4A", shirts.jacket, hats.big_blossom),
        Outfit("2E507B 1E1A22 1E1A22 3A3F55 26222C 7FB2E8 5C86C4", shirts.stripes, hats.headphones),
        Outfit("26202A E03322 B52113 26202A FFD23F E03322 E03322", shirts.star, hats.star_clip))),
    # Oolo, a visitor
    "runner04": Look("#8FE6B8", "#45B596", hair.cropped, Face("violet", mouth="small", brows="kind"), "boots",
                     (props.saucer, hats.fin_ears), (
        Outfit("8A63E0 FFE066 6847B8 FFE066 45B596 FF7AC8 D5DEEA", shirts.flight_suit, hats.feelers),)),
    # Ember, who keeps the lighthouse
    "runner05": Look(FAIR, "#C9452B", hair.bob, Face("blue", "lashes", "kind", "smile", "freckles"), "boots scarf",
                     (props.lantern, props.rope_coil), (
        Outfit("F6EEDC 2A6FB0 2A4870 F2B826 2A6FB0 F6EEDC C8372D", shirts.knit, hats.bobble_hat),
        Outfit("B01A0C DCC18F 4A3A34 DCC18F B01A0C DCC18F 3A4256", shirts.quilted, hats.rain_hat),
        Outfit("3A2D26 E77218 2A211C E77218 3A2D26 E77218 D9A02B", shirts.waistcoat, hats.flat_cap))),
    # Admiral Bex
    "runner06": Look(BROWN, SILVER, hair.low_bun, Face("brown", "sly", "bold", "smirk"), "boots",
                     (props.coat_tails, props.epaulettes), (
        Outfit("2450A0 FFD866 FFF7E6 2A2F45 22304A FFC931 2450A0", shirts.uniform, hats.bicorne),
        Outfit("FB9C0E 0A8F2A FFF7E6 057F21 FFF7E6 057F21 FB9C0E", shirts.stripes, hats.sailor_cap),
        Outfit("7E4030 F1BA12 33282A 68382D 40292A F1BA12 68382D", shirts.waistcoat, hats.tricorne))),
    # Saffi, the market cook
    "runner07": Look(OLIVE, BLACK, hair.low_bun, Face("brown", "lashes", mouth="laugh"), "scarf", (props.frying_pan,), (
        Outfit("FFFDF5 F07A3A 46557A F07A3A FFFDF5 E5484D 46557A", shirts.apron, hats.toque),
        Outfit("2A262E D8261A 2A262E D8261A D8261A 9E1810 2A262E", shirts.uniform, hats.bandana),
        Outfit("7A231C FDB406 5A1713 FDB406 F2C869 7A231C 5A1713", shirts.apron, hats.boater)), 1.15),
    # Juno
    "runner08": Look(BROWN, "#45303A", hair.puffs, Face("brown", "lashes", marks="plaster"), "tee shorts", (), (
        Outfit("FF8FB1 FFE066 3D8BD9 FFE066 FFE066 FF5C8D 3D8BD9", shirts.dungarees, hats.hair_bow),
        Outfit("F42020 221E26 221E26 F42020 221E26 F42020 221E26", shirts.spots, hats.feelers),
        Outfit("83A606 E9D9A8 6E3E10 6E3E10 9A6428 7A4A1A 83A606", shirts.knit, hats.acorn_cap))),
    # Finn
    "runner09": Look(TAN, COCOA, hair.fringe_only, Face("blue", "keen", "bold", "beam"), "shorts", (props.shark_tail,),
                     (
        Outfit("5A9BD0 F3F7FA 3E74A8 FF6A4D 5A9BD0 F2788A 3E74A8", shirts.belly, hats.shark_hood),)),
    # Rivet, the dock welder
    "runner10": Look(OLIVE, COCOA, hair.short_under_hat, Face("hazel", "calm", "bold", marks="plaster"), "boots gloves",
                     (props.gas_bottles,), (
        Outfit("FF8324 EDEFE0 3B5578 8A5A34 FFD12E 3B4256 3FA37A", shirts.work_vest, hats.hard_hat),
        Outfit("D5D0C6 1A5CB8 9DA6B5 104B9C DDE4EE 104B9C B8C4D4", shirts.flight_suit, hats.welding_mask),
        Outfit("C81414 B6DB5A 5E8526 3A3038 C81414 FFB02E C81414", shirts.work_vest, hats.beacon_helmet)), 1.25),
    # Vesper
    "runner11": Look(FAIR, "#5B4A9E", hair.bob, Face("violet", "sly", "fine", "smile"), "skirt boots", (props.cape,), (
        Outfit("25707D FFD866 1D5563 4A3560 35609A FF9A3D F08A2E", shirts.starry, hats.pointed_hat),
        Outfit("55428A E86AEA 45356E DB4ADF F6D9FF DB4ADF B545C0", shirts.spots, hats.big_blossom),
        Outfit("45445F E74E4A 39384F E74E4A 39384F E74E4A C23636", shirts.waistcoat, hats.horns))),
    # Coral
    "runner12": Look(TAN, "#FF8A70", hair.topknot, Face("green", "lashes", "kind", "laugh", "freckles"), "tee shorts",
                     (props.swim_ring,), (
        Outfit("22C4C9 FFF7E6 1B7F9E FFD93B FF5C8D FFD93B FF6A4D", shirts.spots, hats.snorkel),)),
    # Sterling, who owns the railway
    "runner13": Look(PEACH, SILVER, hair.short_under_hat, Face("grey", "calm", mouth="smile"), "gloves",
                     (props.coat_tails, hair.moustache, hats.spectacles), (
        Outfit("7A3F8F F3E3B8 5A5670 3A3040 5E3070 FFC931 7A3F8F", shirts.waistcoat, hats.top_hat),
        Outfit("23262E F4F0E8 23262E 73483E 23262E 94594A 23262E", shirts.waistcoat, hats.bowler)), 1.2),
    # Aurelia
    "runner14": Look(DEEP, "#3A2A36", hair.flowing, Face("hazel", "dreamy", "fine", "smile", "glitter"), "skirt gloves",
                     (props.cape,), (
        Outfit("FFF3D6 FFC931 FFE9B0 FFC931 C8234A 3FD0C9 C8234A", shirts.starry, hats.crown),)),
    # Gourdy
    "runner15": Look(PEACH, "#D9B04C", hair.short_under_hat, Face("hazel", mouth="beam", marks="freckles"), "boots",
                     (props.basket,), (
        Outfit("8A56B8 FF8A1F 3F6B3A 6E4B3A FF8A1F 4F9A3C D8402F", shirts.dungarees, hats.pumpkin),), 1.15),
    # Holly
    "runner16": Look(FAIR, CHESTNUT, hair.bob, Face("green", "lashes", "kind"), "skirt boots scarf", (props.parcel,), (
        Outfit("D8323C FFF7E6 23784A 8A5A34 B98350 FFF7E6 2E9A5E", shirts.knit, hats.antlers),)),
    # Bumble
    "runner17": Look(BROWN, BLACK, hair.curls, Face("brown", mouth="laugh", brows="kind"), "gloves",
                     (props.wings, props.sting), (
        Outfit("FFD21F 38303F 38303F FFD21F 38303F FFD21F D6F4FF", shirts.stripes, hats.feelers),
        Outfit("24222A DDAA28 CD9C21 24222A 24222A FFF7E6 FFE9A8", shirts.stripes, hats.crown)), 1.2),
    # Plume
    "runner18": Look(OLIVE, "#4A2A2E", hair.low_bun, Face("green", "sly", "fine", "beam", "glitter"), "tee skirt",
                     (props.tail_feathers,), (
        Outfit("18B8A0 FFD23F E83E8C FFD23F E83E8C FFD23F 27B5F0", shirts.starry, hats.carnival_mask),)),
    # Clover
    "runner19": Look(FAIR, "#F5E3B0", hair.bob, Face("blue", "lashes", "kind", "small", "whiskers"), "hood shorts",
                     (props.cotton_tail,), (
        Outfit("9FE0A8 FFFDF5 B79BE8 FF9EB8 FFFDF5 FFA9BC 9FE0A8", shirts.belly, hats.rabbit_ears),)),
    # Skye
    "runner20": Look(PEACH, BLOND, hair.short_under_hat, Face("blue", "sly", "bold"), "boots scarf",
                     (props.glider_wings,), (
        Outfit("A8643A FFF0D0 D6C296 5E3C2A 8A5030 E5484D 5FB5E8", shirts.jacket, hats.aviator_cap),)),
    # Poppy
    "runner21": Look(TAN, "#9E4A26", hair.flowing, Face("green", "dreamy", "kind", "smile", "freckles"), "tee skirt",
                     (), (
        Outfit("FFF7E6 F0483E 6DBE5A F0483E F0483E FFFDF5 6DBE5A", shirts.spots, hats.flower_crown),)),
    # Russet
    "runner22": Look(PEACH, "#D9562A", hair.tousled, Face("hazel", "keen", mouth="smirk", marks="whiskers"), "scarf",
                     (props.brush_tail, props.scarf_ends), (
        Outfit("2F7A5C FFF0D6 4A3A38 33282E F07A2E FFF0D6 2F7A5C", shirts.belly, hats.fox_ears),
        Outfit("4418A8 DB4ADF 2A1466 DB4ADF 7A4AE0 F5B8F7 2F018D", shirts.starry,
               hats.starred_fox_ears))),
    # Kai
    "runner23": Look(OLIVE, "#F5D87A", hair.spiky, Face("blue", "calm", "bold", "beam"), "tee shorts",
                     (props.surfboard,), (
        Outfit("1FA8E0 FFF7E6 FF6A4D FFE066 1FA8E0 FFF7E6 FFB52E", shirts.tracksuit),)),
    # Scoop
    "runner24": Look(DEEP, BLACK, hair.cropped, Face("brown", mouth="laugh"), "tee", (props.cool_box,), (
        Outfit("FFFDF5 FF8FB1 7FD6C2 FF8FB1 FF9EC0 FFF7E6 7FD6C2", shirts.apron, hats.ice_cream),), 1.3),
    # Indigo
    "runner25": Look(FAIR, "#2F3566", hair.bob, Face("grey", "dreamy", "fine", "smirk"), "scarf", (props.brushes,), (
        Outfit("FFFDF5 34409A 34409A D8323C 4A4FC0 D8323C A8643A", shirts.stripes, hats.beret),)),
    # Sigrid
    "runner26": Look(FAIR, BLOND, hair.braids, Face("blue", "sly", "bold", "laugh"), "tee skirt boots", (props.shield,),
                     (
        Outfit("4F7FA0 EBDDC0 8A5A34 A87848 B8C4D4 C9903B D8402F", shirts.uniform, hats.horned_helmet),), 1.1),
    # Neve
    "runner27": Look(TAN, BLACK, hair.fringe_only, Face("brown", "lashes", "kind", "smile"), "boots gloves", (), (
        Outfit("6CC8F0 FFFDF5 3A5A9E FFFDF5 6CC8F0 FFFDF5 3A5A9E", shirts.quilted, hats.fur_hood),), 1.25),
    # Comet
    "runner28": Look(BROWN, COCOA, hair.fringe_only, Face("hazel", brows="bold"), "boots gloves", (props.rocket_pack,),
                     (
        Outfit("F4F6FA 3556B8 E4E9F2 FF6A2E F4F6FA FF6A2E E5484D", shirts.flight_suit, hats.space_helmet),)),
    # Fizz, who blows bubbles
    "runner29": Look(PEACH, "#FF86C0", hair.bunches, Face("blue", "lashes", "fine", "small", "glitter"), "hood skirt",
                     (), (
        Outfit("6FE0D8 FFF7E6 8A63E0 FF5C9D FFE066 6FE0D8 8A63E0", shirts.star, hats.star_clip),
        Outfit("201E2A 00F6FF 201E2A 00F6FF 00F6FF B8FF3D 201E2A", shirts.tracksuit, hats.visor))),
}

GUARD = Look("#F5B894", "#8A8FA0", hair.cropped, Face("brown", "calm", "stern", "frown"), "boots gloves",
             (hair.moustache, hats.bulbous_nose, props.epaulettes), (
    Outfit("27508A FFF7E6 1E3558 2A2A36 FFFDF5 1E3558 27508A", shirts.uniform, hats.peaked_cap),), 1.62)
