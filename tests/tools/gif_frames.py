#!/usr/bin/python3
"""Decodes an animated GIF with Pillow, a reader independent of the program's encoder: writes
each frame as the player shows it (640 by 480 RGB bytes, frame-NNNN.rgb) into FOLDER and
prints one line a frame with its delay in milliseconds."""
import os
import sys

from PIL import Image, ImageSequence


def main():
    gif, folder = sys.argv[1], sys.argv[2]
    with Image.open(gif) as picture:
        for number, frame in enumerate(ImageSequence.Iterator(picture)):
            rgb = frame.convert("RGB")
            with open(os.path.join(folder, "frame-%04d.rgb" % number), "wb") as out:
                out.write(rgb.tobytes())
            print(frame.info.get("duration", 0))


if __name__ == "__main__":
    main()
