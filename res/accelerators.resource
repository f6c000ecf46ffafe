# Accelerator table 5, translated before a key reaches the frame.
ACCELERATORS 5
  VK_INSERT 109
  VK_DELETE 113
  VK_ESCAPE 119
  VK_F1 154
  0x2F 154 VIRTKEY    # the help key
  VK_MULTIPLY 41      # keypad *
END
