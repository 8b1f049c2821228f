// Mark beside "Sign-in Status": red when a server refused or could not be reached,
// amber when the user's roles differ between servers.
import Tooltip from '@mui/material/Tooltip';
import DisabledByDefaultIcon from '@mui/icons-material/DisabledByDefault';
import WarningIcon from '@mui/icons-material/Warning';
import { authFailedServersSelector, differenceInPermissions } from '../../auth/userSelectors';
import { useMessageText } from '../../i18n/useMessageText';
import { useAppSelector } from '../../store/hooks';

export function SignInStatusMark() {
  const msg = useMessageText();
  const failed = useAppSelector((state) => authFailedServersSelector(state, state.qv.systems.map((s) => s.name)).length > 0);
  const differs = useAppSelector((state) => differenceInPermissions(state, state.qv.systems.map((s) => s.name)));
  if (failed) {
    return (
      <Tooltip title={msg('SignInProblemInfo')}>
        <DisabledByDefaultIcon id="signInStatusErrorMark" color="error" fontSize="small" />
      </Tooltip>
    );
  }
  if (differs) {
    return (
      <Tooltip title={msg('DifferentPermissionsInfo')}>
        <WarningIcon id="signInStatusWarningMark" color="warning" fontSize="small" />
      </Tooltip>
    );
  }
  return null;
}
