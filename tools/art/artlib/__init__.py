"""The art library by concern: colours, shapes, keyframes and pictures. `movielib` gathers
them with the document and its symbols, so a recipe script needs only `from movielib import *`."""
