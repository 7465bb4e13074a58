#!/usr/bin/env bash
# Draws the program's pictures into resources/icons and resources/gfx.
# Everything is generated here from plain shapes and a seeded pseudo-random
# texture, so the pictures are reproducible and entirely our own.
# Needs: ImageMagick 6 (Debian: imagemagick) and the bundled Pixelify Sans font
# for the title logo. The PNG/JPG results are committed; builds do not run this.
set -euo pipefail
cd "$(dirname "$0")/../.."

IM=/usr/bin/convert
[ -x "$IM" ] || IM=convert
icons=resources/icons
gfx=resources/gfx
font=resources/fonts/PixelifySans-Bold.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$icons" "$gfx"

# Small deterministic generator, so a re-run gives the same pixels.
seed=20261215
# Sets R to 0..N-1; a global, since a $( ) subshell would lose the seed.
rnd() {
    seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
    R=$(( (seed / 65536) % $1 ))
}

# A 16x16 texture as a list of ImageMagick point commands, left in T.
# $1: base colour list for the top rows, $2: for the rest, $3: rows of the top colour
texture() {
    local top=($1) rest=($2) toprows=$3 x y c edge
    T=""
    for ((x = 0; x < 16; x++)); do
        rnd 3; edge=$(( toprows + R - 1 ))
        for ((y = 0; y < 16; y++)); do
            if (( y < edge )); then rnd ${#top[@]}; c=${top[$R]}; else rnd ${#rest[@]}; c=${rest[$R]}; fi
            T+="fill $c point $x,$y "
        done
    done
}

grass="#5d9b3a #6aab43 #4f8a30 #77b94c #5d9b3a"
dirt="#8a5a3b #7a4e32 #9a6945 #6d4429 #8a5a3b #8a5a3b"

# Grass block: an isometric cube from a grass-top texture and a grass-side texture.
texture "$grass" "$grass" 16
$IM -size 16x16 xc:none -draw "$T" "$work/top.png"
texture "$grass" "$dirt" 4
$IM -size 16x16 xc:none -draw "$T" "$work/side.png"
$IM "$work/top.png" -filter point -resize 400% "$work/top64.png"
$IM "$work/side.png" -filter point -resize 400% "$work/side64.png"
# Top face: a rhombus; left and right faces: parallelograms, shaded apart.
$IM "$work/top64.png" -virtual-pixel transparent -background none -define distort:viewport=128x128+0+0 \
    -distort Perspective '0,0 64,6  64,0 122,35  0,64 6,35  64,64 64,64' \
    +repage "$work/faceT.png"
$IM "$work/side64.png" -virtual-pixel transparent -background none -define distort:viewport=128x128+0+0 -fill black -colorize 18% \
    -distort Perspective '0,0 6,35  64,0 64,64  0,64 6,92  64,64 64,122' \
    +repage "$work/faceL.png"
$IM "$work/side64.png" -virtual-pixel transparent -background none -define distort:viewport=128x128+0+0 -fill black -colorize 38% \
    -distort Perspective '0,0 64,64  64,0 122,35  0,64 64,122  64,64 122,92' \
    +repage "$work/faceR.png"
# A dark base under the faces hides the seams that resampling leaves where they meet.
$IM -size 128x128 xc:none -fill "#3b2a1d" -draw "polygon 64,7 121,35 121,92 64,121 7,92 7,35" \
    "$work/faceL.png" -composite "$work/faceR.png" -composite \
    "$work/faceT.png" -composite \
    -strip -depth 8 -define png:color-type=6 "$icons/minecraft2.png"

# Folder: a back flap with a tab, a paper sheet, and a front flap, flat shaded.
$IM -size 128x128 xc:none \
    -fill "#b9822f" -draw "polygon 10,24 50,24 60,34 118,34 118,104 10,104" \
    -fill "#f2efe6" -draw "rectangle 20,40 108,96" \
    -fill "#d9d4c7" -draw "rectangle 20,40 108,44" \
    -fill "#f0b648" -draw "polygon 10,50 118,50 118,112 10,112" \
    -fill "#f7c867" -draw "rectangle 10,50 118,56" \
    -fill "#c98f35" -draw "rectangle 10,106 118,112" \
    -strip -depth 8 -define png:color-type=6 "$icons/folder2.png"

# Information sign: a blue disc with a white dot and stem.
$IM -size 82x82 xc:none \
    -fill "#1f5fa8" -draw "circle 41,41 41,2" \
    -fill "#3b82d0" -draw "circle 41,41 41,6" \
    -fill white -draw "circle 41,22 41,28" \
    -fill white -draw "roundrectangle 35,34 47,66 3,3" \
    -strip -depth 8 -define png:color-type=6 "$icons/about.png"

# Title logo: the name in the bundled pixel font, stone grey with a dark rim
# and a drop shadow, on a transparent 800x151 canvas.
$IM -size 800x151 xc:none -font "$font" -pointsize 128 -gravity center \
    -fill "#1b1b1b" -annotate +6+8 "Tessellon" \
    -stroke "#2a2a2a" -strokewidth 10 -fill "#2a2a2a" -annotate +0+0 "Tessellon" \
    -stroke none -fill "#9a9a9a" -annotate +0+0 "Tessellon" \
    "$work/logo_base.png"
# Light from above: brighten the upper half of the letters only.
$IM -size 800x151 gradient:"#e8e8e8"-"#7a7a7a" "$work/shade.png"
$IM -size 800x151 xc:none -font "$font" -pointsize 128 -gravity center \
    -fill white -annotate +0+0 "Tessellon" -alpha extract "$work/mask.png"
$IM "$work/shade.png" "$work/mask.png" -alpha off -compose CopyOpacity -composite "$work/face.png"
$IM "$work/logo_base.png" "$work/face.png" -compose Over -composite \
    -strip -depth 8 -define png:color-type=6 "$gfx/mcbe_logo.png"

# Faded world picture: blocky hills under a sky, washed out to grey.
hills=""
h=120
for ((x = 0; x < 400; x += 10)); do
    rnd 21; h=$(( h + R - 10 ))
    (( h < 80 )) && h=80
    (( h > 170 )) && h=170
    hills+="fill #5d9b3a rectangle $x,$h $((x + 9)),$((h + 9)) "
    hills+="fill #7a4e32 rectangle $x,$((h + 10)) $((x + 9)),$((h + 40)) "
    hills+="fill #6f6f6f rectangle $x,$((h + 41)) $((x + 9)),224 "
done
$IM -size 400x225 gradient:"#9cc6f0"-"#dbeaf7" -draw "$hills" \
    -fill "#ffffffb0" -draw "rectangle 40,30 90,42" -draw "rectangle 260,50 330,60" \
    -modulate 100,15 -fill "#808080" -colorize 35% \
    -quality 88 "$gfx/world_icon_fade.jpg"

# The program's icon for desktops: the grass block at the sizes the Linux icon
# theme (hicolor) asks for, averaged down (box filter) and doubled up pixel by
# pixel, and the same sizes in one .ico for the Windows executable.
mkdir -p "$icons/hicolor"
ico=()
for s in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/hicolor/${s}x${s}"
    if (( s > 128 )); then filter=point; else filter=box; fi
    $IM "$icons/minecraft2.png" -filter $filter -resize ${s}x${s} -strip -depth 8 \
        -define png:color-type=6 "$icons/hicolor/${s}x${s}/tessellon.png"
    [[ " 16 24 32 48 64 256 " == *" $s "* ]] && ico+=("$icons/hicolor/${s}x${s}/tessellon.png")
done
$IM "${ico[@]}" "$icons/tessellon.ico"

ls -l "$icons" "$gfx"
