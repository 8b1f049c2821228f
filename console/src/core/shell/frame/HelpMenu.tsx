// Help button: documentation link and the About dialog.
import Divider from '@mui/material/Divider';
import IconButton from '@mui/material/IconButton';
import ListSubheader from '@mui/material/ListSubheader';
import Menu from '@mui/material/Menu';
import MenuItem from '@mui/material/MenuItem';
import Tooltip from '@mui/material/Tooltip';
import HelpOutlineIcon from '@mui/icons-material/HelpOutline';
import { useState } from 'react';
import { Message } from '../../i18n/Message';
import { useCatalog, useMessageText } from '../../i18n/useMessageText';
import { AboutDialog } from './AboutDialog';

export function HelpMenu() {
  const msg = useMessageText();
  const catalog = useCatalog();
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const [aboutOpen, setAboutOpen] = useState(false);
  return (
    <>
      <Tooltip title={msg('Help')}>
        <IconButton id="helpButton" color="inherit" aria-label={msg('Help')} onClick={(e) => setAnchor(e.currentTarget)}>
          <HelpOutlineIcon />
        </IconButton>
      </Tooltip>
      <Menu id="helpMenu" anchorEl={anchor} open={anchor !== null} onClose={() => setAnchor(null)}>
        {/* A heading inside the menu, not one of its entries. */}
        <ListSubheader role="presentation"><Message id="Document" /></ListSubheader>
        <MenuItem
          id="documentLink"
          component="a"
          href={catalog.documentUrl}
          target="_blank"
          rel="noopener noreferrer"
          onClick={() => setAnchor(null)}
        >
          <Message id="TarvikTechnicalDocumentation" />
        </MenuItem>
        <Divider />
        <MenuItem
          id="versionInfoMenuItem"
          onClick={() => {
            setAnchor(null);
            setAboutOpen(true);
          }}
        >
          <Message id="VersionInfo" />
        </MenuItem>
      </Menu>
      <AboutDialog open={aboutOpen} onClose={() => setAboutOpen(false)} />
    </>
  );
}
