// Settings button and its drawer from the right with the colour theme choice.
import Box from '@mui/material/Box';
import Drawer from '@mui/material/Drawer';
import FormControl from '@mui/material/FormControl';
import FormControlLabel from '@mui/material/FormControlLabel';
import FormLabel from '@mui/material/FormLabel';
import IconButton from '@mui/material/IconButton';
import Radio from '@mui/material/Radio';
import RadioGroup from '@mui/material/RadioGroup';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import SettingsIcon from '@mui/icons-material/Settings';
import { useState } from 'react';
import { Message } from '../../i18n/Message';
import { useMessageText } from '../../i18n/useMessageText';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { BUILT_IN_THEME_NAMES } from '../themes/themeTypes';
import { currentThemeNameSelector, customThemesSelector } from '../uiSelectors';
import { saveCurrentTheme } from '../uiThunks';

export const SETTINGS_WIDTH = 240;

export function SettingsDrawer() {
  const msg = useMessageText();
  const dispatch = useAppDispatch();
  const current = useAppSelector(currentThemeNameSelector) ?? 'light';
  const customNames = Object.keys(useAppSelector(customThemesSelector)).filter(
    (name) => !(BUILT_IN_THEME_NAMES as readonly string[]).includes(name),
  );
  const [open, setOpen] = useState(false);
  return (
    <>
      <Tooltip title={msg('Settings')}>
        <IconButton id="settingsButton" color="inherit" aria-label={msg('Settings')} onClick={() => setOpen(true)}>
          <SettingsIcon />
        </IconButton>
      </Tooltip>
      <Drawer anchor="right" open={open} onClose={() => setOpen(false)}>
        <Box id="settingsDrawer" sx={{ width: SETTINGS_WIDTH, p: 2 }}>
          <Typography variant="h6" sx={{ mb: 2 }}><Message id="Settings" elementId="settingsDrawerTitle" /></Typography>
          <FormControl component="fieldset">
            <FormLabel component="legend"><Message id="theme" /></FormLabel>
            <RadioGroup
              name="theme"
              value={current}
              onChange={(event) => void dispatch(saveCurrentTheme(event.target.value))}
            >
              {BUILT_IN_THEME_NAMES.map((name) => (
                <FormControlLabel key={name} value={name} control={<Radio id={`theme-${name}`} />} label={msg(name)} />
              ))}
              {customNames.map((name) => (
                <FormControlLabel key={name} value={name} control={<Radio id={`theme-custom-${name}`} />} label={name} />
              ))}
            </RadioGroup>
          </FormControl>
        </Box>
      </Drawer>
    </>
  );
}
