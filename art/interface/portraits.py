"""Draws the pictures of the sandbox's invented people, as the textures `People/<id>`."""

import subprocess

from kit.jobs import Job

SIZE = 256
INK = "#16324F"

# On a canvas of 100, where the head is an ellipse about (50, 50). A style is what lies behind the head and what on it.
FRINGE = "M25 49C20 14 80 14 75 49 72 40 68 36 64 33 54 40 40 39 32 37 28 41 26 45 25 49z"
PARTING = "M25 52C18 14 82 14 75 52 70 44 58 40 50 29 42 40 30 44 25 52z"
CROP = "M26 46C22 15 78 15 74 46 72 40 70 35 66 33H34C30 35 28 40 26 46z"
HAIR = {
    "short": ("", FRINGE),
    "crop": ("", CROP),
    "spiky": ("", "M25 48 21 30l7 1-1-13 10 5 6-13 8 10 10-10 3 13 11-4-3 12 7 1-4 16-7-13-9 3-8-5-9 5-9-3z"),
    "bob": ("M19 70C8 4 92 4 81 70 70 78 30 78 19 70z", "M25 50C20 14 80 14 75 50L70 38H30z"),
    "long": ("M17 92C10 50 16 16 50 16S90 50 83 92z", PARTING),
    "curls": ("M20 60a10 10 0 0 1-5-18 11 11 0 0 1 8-18 12 12 0 0 1 18-10 13 13 0 0 1 18 0 12 12 0 0 1 18 10 "
              "11 11 0 0 1 8 18 10 10 0 0 1-5 18z", CROP),
    "buns": ("M14 24a11 11 0 1 0 22 0 11 11 0 1 0-22 0M64 24a11 11 0 1 0 22 0 11 11 0 1 0-22 0", PARTING),
    "knot": ("M39 16a11 10 0 1 0 22 0 11 10 0 1 0-22 0", FRINGE),
    "plaits": ("M24 48C10 62 12 80 18 90 28 80 30 66 30 56M76 48C90 62 88 80 82 90 72 80 70 66 70 56", PARTING),
}
EXTRAS = {
    "glasses": '<path d="M33 52a7 7 0 1 0 14 0 7 7 0 1 0-14 0M53 52a7 7 0 1 0 14 0 7 7 0 1 0-14 0M47 51h6" '
               'fill="#FFFFFF" fill-opacity=".25"/>',
    "moustache": '<path d="M50 60C44 55 40 62 34 61 38 68 47 66 50 63 53 66 62 68 66 61 60 62 56 55 50 60z" fill="{hair}"/>',
    "cap": '<path d="M25 39C24 10 76 10 75 39z" fill="{shirt}"/><path d="M24 39H86Q84 31 70 33H25z" fill="#FFF7E6"/>',
    "beanie": '<circle cx="50" cy="12" r="6" fill="#FFF7E6"/><path d="M26 36C25 8 75 8 74 36z" fill="{shirt}"/>'
              '<rect x="23" y="31" width="54" height="10" rx="4" fill="#FFF7E6"/>',
    "earrings": '<path d="M21 62a3.5 3.5 0 1 0 7 0 3.5 3.5 0 1 0-7 0M72 62a3.5 3.5 0 1 0 7 0 3.5 3.5 0 1 0-7 0" fill="#FFC931"/>',
    "headphones": '<path d="M22 48C18 6 82 6 78 48" fill="none" stroke-width="5"/>'
                  '<path d="M27 42H23Q14 53 23 64H27zM73 42H77Q86 53 77 64H73z" fill="#E5484D"/>',
    None: "",
}

# id: backdrop, skin, hair style, hair, shirt, extra
PEOPLE = {
    "robin": ("#8FD3E8", "#F2BE96", "spiky", "#C8602C", "#1F8A9E", None),
    "odile": ("#F6DE9A", "#8A5A3C", "curls", "#3A2A2A", "#E5484D", "earrings"),
    "kwame": ("#A9D6C8", "#7A4C32", "crop", "#2A2226", "#F2A63B", "headphones"),
    "sunniva": ("#B9C3E8", "#FAD6BC", "plaits", "#F6D05A", "#469D2B", None),
    "teo": ("#F2B8A0", "#DDA070", "short", "#4A3226", "#3689BE", "cap"),
    "priya": ("#C9E8A0", "#B97F52", "long", "#2E2438", "#8A5CCA", "earrings"),
    "barnaby": ("#FFE9C7", "#F4C2A2", "crop", "#D9DEE4", "#2F5D8A", "moustache"),
    "mei": ("#F7B6D0", "#F6D2AA", "bob", "#2E2A3A", "#1F8A9E", None),
    "ignatius": ("#9CC8F5", "#F2C8A6", "short", "#8A5230", "#C8443C", "glasses"),
    "zofia": ("#FFD08A", "#FAD2B8", "knot", "#B5402E", "#2F7D6B", "glasses"),
    "hamish": ("#D6C2F0", "#96623E", "crop", "#2A2226", "#F2762B", "beanie"),
    "lulu": ("#A6E6DC", "#E8B088", "buns", "#F078A8", "#FFC931", None),
}


def portrait(backdrop, skin, style, hair, shirt, extra):
    behind, on_top = HAIR[style]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="4 2 92 92" width="{SIZE}" height="{SIZE}">
      <rect width="100" height="100" fill="{backdrop}"/><circle cx="50" cy="50" r="42" fill="#FFFFFF" opacity=".3"/>
      <g stroke="{INK}" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round">
        <path d="{behind}" fill="{hair}"/>
        <path d="M14 102C14 72 86 72 86 102z" fill="{shirt}"/><path d="M41 70V81Q50 90 59 81V70z" fill="{skin}"/>
        <circle cx="25" cy="54" r="5" fill="{skin}"/><circle cx="75" cy="54" r="5" fill="{skin}"/>
        <ellipse cx="50" cy="51" rx="24.5" ry="26" fill="{skin}"/>
        <g stroke="none">
          <g fill="#FF5A36" opacity=".25"><circle cx="34" cy="61" r="4.5"/><circle cx="66" cy="61" r="4.5"/></g>
          <g fill="{INK}"><ellipse cx="40" cy="52" rx="3" ry="3.8"/><ellipse cx="60" cy="52" rx="3" ry="3.8"/></g>
          <g fill="#FFFFFF"><circle cx="41" cy="50.5" r="1.1"/><circle cx="61" cy="50.5" r="1.1"/></g>
        </g>
        <path d="M48 58.5q2 2 4 0" fill="none" stroke-width="1.6"/>
        <path d="M42 64H58C56 73 44 73 42 64z" fill="#FFFFFF" stroke-width="1.8"/>
        <path d="{on_top}" fill="{hair}"/>{EXTRAS[extra].format(hair=hair, shirt=shirt)}
      </g></svg>"""


def bake(out):
    folder = out / "textures/People"
    folder.mkdir()
    for name, looks in PEOPLE.items():
        subprocess.run(["rsvg-convert", "-o", folder / f"{name}.png"], input=portrait(*looks).encode(), check=True)


def jobs():
    return [Job("interface/portraits", bake)]
