// The shared page header: title path, operations menu, refresh, settings panel, auto-refresh switch.
import Box from '@mui/material/Box';
import Breadcrumbs from '@mui/material/Breadcrumbs';
import Button from '@mui/material/Button';
import IconButton from '@mui/material/IconButton';
import Menu from '@mui/material/Menu';
import Popover from '@mui/material/Popover';
import Switch from '@mui/material/Switch';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import ArrowDropDownIcon from '@mui/icons-material/ArrowDropDown';
import MoreVertIcon from '@mui/icons-material/MoreVert';
import RefreshIcon from '@mui/icons-material/Refresh';
import { useEffect, useRef, type ReactNode } from 'react';
import { Message } from '../../i18n/Message';
import { useDateText, useMessageText } from '../../i18n/useMessageText';
import { clearAll } from '../../notifications/notificationsSlice';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { allStatusSystemsSelector } from '../../store/qv/qvSelectors';
import { OnceOpened } from '../dialog/OnceOpened';
import { autoRefreshSelector, updateTime } from '../uiSelectors';
import { setHeaderMenuOpen, setHeaderSettingsOpen } from '../uiSlice';
import { saveAutoRefresh } from '../uiThunks';

export interface PageHeaderProps {
  /** Message keys of the title path. */
  titleKeys: string[];
  /** The operations menu's entries; given a function that closes the menu. */
  menu?: (close: () => void) => ReactNode;
  menuDisabled?: boolean;
  onRefresh?: () => void;
  /** The settings panel's content. */
  settings?: ReactNode;
  autoRefreshSwitch?: boolean;
}

/** The refresh button's tooltip, formatted only when the tooltip shows. */
function RefreshTitle({ lastUpdate }: { lastUpdate: Date | undefined }) {
  const msg = useMessageText();
  const dateText = useDateText();
  return lastUpdate ? msg('LastUpdate', { time: dateText(lastUpdate) }) : msg('Refresh');
}

export function PageHeader({ titleKeys, menu, menuDisabled, onRefresh, settings, autoRefreshSwitch }: PageHeaderProps) {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const menuOpen = useAppSelector((state) => state.ui.headerMenuOpen);
  const settingsOpen = useAppSelector((state) => state.ui.headerSettingsOpen);
  const lastUpdate = useAppSelector(updateTime);
  const autoRefresh = useAppSelector(autoRefreshSelector);
  const anyAlive = useAppSelector((state) => allStatusSystemsSelector(state).some((s) => s.state === 'ALIVE'));
  const menuAnchor = useRef<HTMLButtonElement>(null);
  const settingsAnchor = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    dispatch(setHeaderMenuOpen(false));
    dispatch(setHeaderSettingsOpen(false));
  }, [dispatch]);

  const closeMenu = () => dispatch(setHeaderMenuOpen(false));

  return (
    <Box id="pageHeader" sx={{ display: 'flex', alignItems: 'center', flexWrap: 'wrap', gap: 1, mb: 2 }}>
      <Breadcrumbs id="pageTitle" sx={{ flexGrow: 1 }}>
        {titleKeys.map((key, index) => (
          <Typography key={key} color={index === titleKeys.length - 1 ? 'text.primary' : 'text.secondary'} variant="h6">
            <Message id={key} elementId={`pageTitle-${key}`} />
          </Typography>
        ))}
      </Breadcrumbs>
      {menu && (
        <>
          <Button
            id="operationMenuButton"
            ref={menuAnchor}
            variant="contained"
            endIcon={<ArrowDropDownIcon />}
            disabled={menuDisabled || !anyAlive}
            onClick={() => dispatch(setHeaderMenuOpen(true))}
          >
            <Message id="OperationMenuTitle" />
          </Button>
          <OnceOpened open={menuOpen}>
            <Menu
              id="operationMenu"
              anchorEl={menuAnchor.current}
              open={menuOpen && menuAnchor.current !== null}
              onClose={closeMenu}
              anchorOrigin={{ vertical: 'bottom', horizontal: 'right' }}
              transformOrigin={{ vertical: 'top', horizontal: 'right' }}
            >
              {menu(closeMenu)}
            </Menu>
          </OnceOpened>
        </>
      )}
      {onRefresh && (
        <Tooltip title={<RefreshTitle lastUpdate={lastUpdate} />}>
          <IconButton
            id="refreshButton"
            aria-label={msg('Refresh')}
            onClick={() => {
              dispatch(clearAll());
              onRefresh();
            }}
          >
            <RefreshIcon />
          </IconButton>
        </Tooltip>
      )}
      {settings && (
        <>
          <IconButton
            id="pageSettingsButton"
            ref={settingsAnchor}
            aria-label={msg('Settings')}
            onClick={() => dispatch(setHeaderSettingsOpen(true))}
          >
            <MoreVertIcon />
          </IconButton>
          <OnceOpened open={settingsOpen}>
            <Popover
              id="pageSettingsPanel"
              anchorEl={settingsAnchor.current}
              open={settingsOpen && settingsAnchor.current !== null}
              onClose={() => dispatch(setHeaderSettingsOpen(false))}
              anchorOrigin={{ vertical: 'bottom', horizontal: 'right' }}
              transformOrigin={{ vertical: 'top', horizontal: 'right' }}
            >
              <Box sx={{ p: 2 }}>{settings}</Box>
            </Popover>
          </OnceOpened>
        </>
      )}
      {autoRefreshSwitch && (
        <Tooltip title={msg('AutoRefreshInfo')}>
          <Switch
            id="autoRefreshSwitch"
            checked={autoRefresh}
            onChange={(event) => void dispatch(saveAutoRefresh(event.target.checked))}
            slotProps={{ input: { 'aria-label': msg('AutoRefreshInfo') } }}
          />
        </Tooltip>
      )}
    </Box>
  );
}
